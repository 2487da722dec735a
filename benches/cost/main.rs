//! What velmark costs a user: `cargo bench`. Runs on 64-bit Linux.
//!
//! Every figure is a median of runs that alternate with their baseline.

mod measure;
mod sources;

use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;

use measure::{compare, Usage};

fn main() {
    let folder = Path::new(env!("CARGO_TARGET_TMPDIR")).join("cost");
    println!(
        "{:<44}{:>10}{:>10}{:>8}",
        "", "measured", "baseline", "ratio"
    );
    let plug_in = cold_build(&folder);
    many_types(&folder, &plug_in);
    one_large_enum(&folder, &plug_in);
}

/// Returns the plug-in as Cargo built it.
fn cold_build(folder: &Path) -> PathBuf {
    let idle = folder.join("idle");
    write(&idle.join("Cargo.toml"), sources::IDLE_MANIFEST);
    write(&idle.join("src/lib.rs"), sources::IDLE_DERIVE);

    let user = |name: &str, dependency: &Path| {
        let user = folder.join(name);
        write(
            &user.join("Cargo.toml"),
            &sources::user_manifest(dependency),
        );
        write(&user.join("src/main.rs"), sources::ONE_STRUCT);
        user
    };
    let with_velmark = user("with_velmark", Path::new(env!("CARGO_MANIFEST_DIR")));
    let with_idle = user("with_idle", &idle);

    let (ours, baseline) = compare(9, &*with_velmark, &*with_idle, |user| {
        let target = user.join("target");
        if target.exists() {
            fs::remove_dir_all(&target).unwrap();
        }
        let mut cargo = Command::new(env!("CARGO"));
        cargo.current_dir(user).args(["build", "--quiet"]);
        cargo.arg("--target-dir").arg(target);
        cargo
    });
    row("cold build, wall time (s)", ours.wall, baseline.wall);
    row("cold build, CPU time (s)", ours.cpu, baseline.cpu);

    let outputs = fs::read_dir(with_velmark.join("target/debug/deps")).unwrap();
    let mut paths = outputs.map(|entry| entry.unwrap().path());
    let plug_in = paths.find(|path| path.extension() == Some("so".as_ref()));
    plug_in.expect("Cargo built the plug-in")
}

fn many_types(folder: &Path, plug_in: &Path) {
    let (derived, by_hand) = sources::many_types(500);
    let (ours, baseline) = check(folder, plug_in, "metadata", &derived, &by_hand);
    row("1,000 types, CPU time (s)", ours.cpu, baseline.cpu);
    row("1,000 types, peak memory (MiB)", ours.peak, baseline.peak);
}

fn one_large_enum(folder: &Path, plug_in: &Path) {
    let (large, small) = (sources::one_enum(20_000), sources::one_enum(2_000));
    // With only `dep-info` to emit, the compiler stops once it has expanded the crate.
    let (large, small) = check(folder, plug_in, "dep-info", &large, &small);
    row(
        "20,000 variants against 2,000, wall time (s)",
        large.wall,
        small.wall,
    );
}

fn check(folder: &Path, plug_in: &Path, emit: &str, ours: &str, baseline: &str) -> (Usage, Usage) {
    let files =
        ["measured", "baseline"].map(|name| format!("{name}_{}.rs", emit.replace('-', "_")));
    write(&folder.join(&files[0]), ours);
    write(&folder.join(&files[1]), baseline);
    compare(21, &files[0], &files[1], |file| {
        let mut rustc = Command::new("rustc");
        rustc.current_dir(folder).arg(file);
        rustc.args(["--edition=2021", "--crate-type=lib", "--emit", emit]);
        rustc.arg(format!("--extern=velmark={}", plug_in.display()));
        rustc
    })
}

fn write(path: &Path, contents: &str) {
    fs::create_dir_all(path.parent().unwrap()).unwrap();
    fs::write(path, contents).unwrap();
}

fn row(what: &str, measured: f64, baseline: f64) {
    let ratio = measured / baseline;
    println!("{what:<44}{measured:>10.2}{baseline:>10.2}{ratio:>7.2}x");
}
