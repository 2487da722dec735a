//! The build script, as seen from a crate that depends on velmark.

use std::fs;
use std::path::PathBuf;
use std::process::Command;

struct UserCrate(PathBuf);

impl UserCrate {
    fn new(name: &str) -> Self {
        let folder = PathBuf::from(env!("CARGO_TARGET_TMPDIR")).join(name);
        if folder.exists() {
            fs::remove_dir_all(&folder).unwrap();
        }
        fs::create_dir_all(folder.join("src")).unwrap();
        let manifest = format!(
            "[package]\nname = 'user'\nversion = '0.0.0'\nedition = '2021'\n[workspace]\n\
             [dependencies]\nvelmark = {{ path = {:?} }}",
            env!("CARGO_MANIFEST_DIR")
        );
        fs::write(folder.join("Cargo.toml"), manifest).unwrap();
        let user = UserCrate(folder);
        user.write(
            r#"/** at {0} */ #[derive(velmark::Display)] struct Kiln(u16);
               fn main() { print!("{}", Kiln(900)) }"#,
        );
        user
    }

    fn write(&self, program: &str) {
        fs::write(self.0.join("src/main.rs"), program).unwrap();
    }

    /// What the program and Cargo printed.
    fn run(&self, settings: &[(&str, &str)]) -> (String, String) {
        let output = Command::new(env!("CARGO"))
            .args(["run", "--color=never", "--target-dir=target"])
            .current_dir(&self.0)
            .env_remove("HOST_CXX")
            .envs(settings.iter().copied())
            .output()
            .unwrap();
        let text = |bytes| String::from_utf8(bytes).unwrap();
        (text(output.stdout), text(output.stderr))
    }
}

#[test]
fn builds_once_and_again_only_when_a_setting_changes() {
    let user = UserCrate::new("a user with blanks in its path");
    // With one job all sources share a translation unit, where their local names could clash.
    let one_job = [("CARGO_BUILD_JOBS", "1")];
    assert_eq!(user.run(&one_job).0, "at 900");
    let (_, log) = user.run(&one_job);
    assert!(!log.contains("Compiling"), "{log}");

    // Each step changes one setting. The last works only if `HOST_CXX` comes before `CXX`.
    let steps: [&[_]; 3] = [
        &[("CXX", "g++ -Wall")],
        &[("CXX", "g++ -Wall"), ("HOST_CXX", "clang++ -Wall")],
        &[("CXX", "a-cross-compiler"), ("HOST_CXX", "clang++ -Wall")],
    ];
    for settings in steps {
        let (printed, log) = user.run(settings);
        assert_eq!(printed, "at 900", "{settings:?}: {log}");
        assert!(
            log.contains("Compiling velmark") && !log.contains("warning"),
            "{settings:?}: {log}"
        );
    }
}

#[test]
fn the_plug_in_loads_and_throws_with_either_library_and_with_lto() {
    for compiler in ["clang++ -stdlib=libc++", "g++ -flto"] {
        let user = UserCrate::new("an unusual compiler");
        let settings = [("CXX", compiler)];
        let (printed, log) = user.run(&settings);
        assert_eq!(printed, "at 900", "{compiler}: {log}");

        user.write("#[derive(velmark::Display)] #[doc(hidden)] struct Kiln; fn main() {}");
        let (_, log) = user.run(&settings);
        assert!(
            log.contains("message: not implemented"),
            "{compiler}: {log}"
        );
    }
}

#[test]
fn a_missing_or_failing_compiler_gives_one_message_with_its_output() {
    let user = UserCrate::new("no compiler");
    let cases = [
        ("no-such-compiler", "It could not be started"),
        ("c++ -include no-such-header", "error: "),
    ];
    for (compiler, output) in cases {
        let (_, log) = user.run(&[("CXX", compiler)]);
        let message = format!("velmark could not compile its C++ with `{compiler}`");
        let pieces: Vec<_> = log.split(&message).collect();
        assert!(pieces.len() == 2 && pieces[1].contains(output), "{log}");
    }
}
