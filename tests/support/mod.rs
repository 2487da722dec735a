//! Runs the real compiler on source text.

use std::env::consts::{DLL_PREFIX, DLL_SUFFIX};
use std::io::Write;
use std::path::PathBuf;
use std::process::{Command, Stdio};
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Once;

fn scratch(name: &str) -> PathBuf {
    PathBuf::from(env!("CARGO_TARGET_TMPDIR")).join(name)
}

/// Built apart, since Cargo does not tell a test where the plug-in that it used is.
fn plug_in() -> PathBuf {
    static BUILD: Once = Once::new();
    let target = scratch("plug-in");
    BUILD.call_once(|| {
        let mut cargo = Command::new(env!("CARGO"));
        cargo
            .args(["build", "--quiet", "--target-dir"])
            .arg(&target);
        assert!(cargo.status().unwrap().success());
    });
    target.join(format!("debug/{DLL_PREFIX}velmark{DLL_SUFFIX}"))
}

#[derive(Debug)]
pub struct Diagnostic {
    /// The message, followed by those of its notes and helps.
    pub messages: Vec<String>,
    /// The source that it underlines.
    pub underlined: String,
}

/// Checks `source` as a library, on as small a stack as the derive must make do with.
pub fn diagnostics(edition: &str, source: &str) -> Vec<Diagnostic> {
    static RUNS: AtomicUsize = AtomicUsize::new(0);
    let run = RUNS.fetch_add(1, Ordering::Relaxed);
    let mut rustc = Command::new("rustc")
        .args(["-", "--crate-type=lib", "--emit=metadata"])
        .args(["--error-format=json", "--edition", edition, "--out-dir"])
        .arg(scratch(&format!("{}/{run}", env!("CARGO_CRATE_NAME"))))
        .arg(format!("--extern=velmark={}", plug_in().display()))
        .env("RUST_MIN_STACK", (2 << 20).to_string())
        .stdin(Stdio::piped())
        .stderr(Stdio::piped())
        .spawn()
        .unwrap();
    let input = rustc.stdin.as_mut().unwrap();
    input.write_all(source.as_bytes()).unwrap();
    let output = rustc.wait_with_output().unwrap();
    let report = String::from_utf8(output.stderr).unwrap();

    // Summaries such as "aborting due to 1 previous error" underline nothing.
    let located = report
        .lines()
        .filter(|line| line.contains("\"byte_start\":"));
    let found: Vec<_> = located.map(|line| diagnostic(line, source)).collect();
    let failed_in_order = output.status.code() == Some(1) && !found.is_empty();
    assert!(output.status.success() || failed_in_order, "{report}");
    found
}

fn diagnostic(json: &str, source: &str) -> Diagnostic {
    let offset = |key: &str| -> usize {
        let (_, rest) = json.split_once(key).unwrap();
        rest.split(',').next().unwrap().parse().unwrap()
    };
    let range = offset("\"byte_start\":")..offset("\"byte_end\":");
    let messages = json.split("\"message\":\"").skip(1).map(|rest| {
        let (text, _) = rest.split_once("\",\"code\":").unwrap();
        text.replace("\\\"", "\"")
    });
    Diagnostic {
        messages: messages.collect(),
        underlined: source.get(range).unwrap_or_default().into(),
    }
}
