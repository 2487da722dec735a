//! Compiles the C++ under `src/` for the host, into a static library that the plug-in links.

use std::path::{Path, PathBuf};
use std::process::{self, Child, Command, Stdio};
use std::{env, fs, io};

/// Cargo asks for no optimisation in a plug-in, even in release builds, so we choose: `-O1`
/// takes little longer to compile than none, and leaves the C++ a small share of any expansion.
/// Warnings are for our own checks: a user can do nothing about them. Rust's linker needs machine
/// code in the objects, even if the user's setting asks for link-time optimisation.
const FLAGS: [&str; 9] = [
    "-std=c++20",
    "-O1",
    "-fno-lto",
    "-DNDEBUG",
    "-fPIC",
    "-fvisibility=hidden",
    "-w",
    "-I.",
    "-Isrc",
];

/// More translation units than this add processor time and save no waiting.
const MAX_UNITS: usize = 5;

fn main() {
    println!("cargo:rerun-if-changed=src");
    println!("cargo:rerun-if-env-changed=HOST_CXX");
    println!("cargo:rerun-if-env-changed=CXX");
    if let Err(problem) = build() {
        eprintln!("{problem}");
        process::exit(1);
    }
}

fn build() -> Result<(), String> {
    let out_dir = setting("OUT_DIR").ok_or("OUT_DIR is not set")?;
    let compiler = setting("HOST_CXX")
        .or_else(|| setting("CXX"))
        .unwrap_or_else(|| "c++".into());

    let could_not_compile = |output: String| {
        format!(
            "velmark could not compile its C++ with `{compiler}`. It needs a C++20 compiler for \
             the machine that runs the build, such as g++ or clang++: install one, or name it in \
             HOST_CXX.\n\n{output}"
        )
    };
    let objects = compile(&compiler, &out_dir).map_err(could_not_compile)?;
    let runtime = runtime_library(&compiler).map_err(could_not_compile)?;
    archive(&objects, &out_dir).map_err(|output| {
        format!("velmark could not pack its C++ into a library with `ar`.\n\n{output}")
    })?;

    println!("cargo:rustc-link-search=native={out_dir}");
    println!("cargo:rustc-link-lib=static=velmark_logic");
    println!("cargo:rustc-link-lib={runtime}");
    Ok(())
}

fn setting(name: &str) -> Option<String> {
    env::var(name).ok().filter(|value| !value.trim().is_empty())
}

/// Returns the object files, or the output of one compilation that failed.
///
/// Each translation unit reads the standard headers anew, which costs more than most of our sources
/// do. So the folders are dealt into as many units as can compile side by side.
fn compile(compiler: &str, out_dir: &str) -> Result<Vec<String>, String> {
    let mut folders = Vec::new();
    find_sources(Path::new("src"), &mut folders).map_err(|error| error.to_string())?;
    let jobs = setting("NUM_JOBS").and_then(|jobs| jobs.parse().ok());
    let units = jobs.unwrap_or(1).clamp(1, MAX_UNITS);

    let mut objects = Vec::new();
    let mut running = Vec::new();
    for unit in 0..units {
        let (source, object) = (
            format!("{out_dir}/unit{unit}.cpp"),
            format!("{out_dir}/unit{unit}.o"),
        );
        let mut includes = String::new();
        for (index, folder) in folders.iter().enumerate() {
            if index % units == unit {
                includes += folder;
            }
        }
        fs::write(&source, includes).map_err(|error| error.to_string())?;
        let mut command = command_for(compiler);
        running.push(start(
            command.args(FLAGS).args(["-c", &source, "-o", &object]),
        ));
        objects.push(object);
    }

    // Wait for all, so that none outlives a failed build.
    let mut outcome = Ok(objects);
    for child in running {
        if let Err(output) = child.and_then(finish) {
            outcome = Err(output);
        }
    }
    outcome
}

/// Adds, for `folder` and each below it, the `#include` lines for its sources.
fn find_sources(folder: &Path, folders: &mut Vec<String>) -> io::Result<()> {
    // In order, so that builds are reproducible. `sort` is slow to compile, and users wait for that.
    let mut paths: Vec<PathBuf> = Vec::new();
    for entry in fs::read_dir(folder)? {
        let path = entry?.path();
        paths.insert(paths.partition_point(|other| *other < path), path);
    }
    let mut includes = String::new();
    for path in &paths {
        if path.is_dir() {
            find_sources(path, folders)?;
        } else if path.extension() == Some("cpp".as_ref()) {
            includes += &format!("#include \"{}\"\n", path.display());
        }
    }
    folders.push(includes);
    Ok(())
}

/// The standard library that the objects need. A compiler's default differs between systems, so
/// we ask its headers. Preprocessing one small header takes a few hundredths of a second.
fn runtime_library(compiler: &str) -> Result<&'static str, String> {
    let list_macros = ["-E", "-dM", "-include", "cstddef", "-xc++", "/dev/null"];
    let macros = start(command_for(compiler).args(list_macros)).and_then(finish)?;
    let is_libcxx = macros.contains("#define _LIBCPP_VERSION ");
    Ok(if is_libcxx { "c++" } else { "stdc++" })
}

/// The setting is a program's path, or a command line such as `ccache g++`.
fn command_for(compiler: &str) -> Command {
    if Path::new(compiler).is_file() {
        return Command::new(compiler);
    }
    let mut words = compiler.split_whitespace();
    let mut command = Command::new(words.next().unwrap_or(compiler));
    command.args(words);
    command
}

fn archive(objects: &[String], out_dir: &str) -> Result<(), String> {
    let library = format!("{out_dir}/libvelmark_logic.a");
    // `ar` would keep the members of an earlier build. There may have been none.
    fs::remove_file(&library).ok();
    start(Command::new("ar").args(["crs", &library]).args(objects)).and_then(finish)?;
    Ok(())
}

fn start(command: &mut Command) -> Result<Child, String> {
    let child = command
        .stdout(Stdio::piped())
        .stderr(Stdio::piped())
        .spawn();
    child.map_err(|error| format!("It could not be started: {error}"))
}

/// Returns what the child printed.
fn finish(child: Child) -> Result<String, String> {
    let output = child
        .wait_with_output()
        .map_err(|error| error.to_string())?;
    let printed = String::from_utf8_lossy(&output.stdout).into_owned();
    if output.status.success() {
        return Ok(printed);
    }
    Err(format!(
        "{printed}{}({})",
        String::from_utf8_lossy(&output.stderr),
        output.status
    ))
}
