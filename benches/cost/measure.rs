//! The time and memory of a command, together with all that it starts.

use std::process::Command;
use std::time::Instant;

pub struct Usage {
    /// In seconds.
    pub wall: f64,
    /// In seconds.
    pub cpu: f64,
    /// In MiB, of the largest process.
    pub peak: f64,
}

/// Runs the commands for `a` and `b` in turn, and returns the medians of each.
pub fn compare<T: Copy>(runs: usize, a: T, b: T, command: impl Fn(T) -> Command) -> (Usage, Usage) {
    let pairs = (0..runs).map(|_| (run(command(a)), run(command(b))));
    let (a, b): (Vec<_>, Vec<_>) = pairs.unzip();
    (medians(&a), medians(&b))
}

fn medians(runs: &[Usage]) -> Usage {
    let median = |figure: fn(&Usage) -> f64| {
        let mut values: Vec<f64> = runs.iter().map(figure).collect();
        values.sort_by(f64::total_cmp);
        values[values.len() / 2]
    };
    Usage {
        wall: median(|run| run.wall),
        cpu: median(|run| run.cpu),
        peak: median(|run| run.peak),
    }
}

/// `struct rusage` of 64-bit Linux.
#[repr(C)]
#[derive(Default)]
struct ResourceUsage {
    /// User and system time, each in seconds and microseconds.
    times: [[i64; 2]; 2],
    peak_kib: i64,
    unused: [i64; 13],
}

extern "C" {
    fn wait4(pid: i32, status: *mut i32, options: i32, usage: *mut ResourceUsage) -> i32;
}

fn run(mut command: Command) -> Usage {
    let start = Instant::now();
    let pid = command.spawn().unwrap().id() as i32;
    let (mut status, mut usage) = (0, ResourceUsage::default());
    // SAFETY: Both pointers are to live values of the sizes that `wait4` writes.
    let waited = unsafe { wait4(pid, &mut status, 0, &mut usage) };
    assert!(waited == pid && status == 0, "{command:?} failed");
    let seconds = |[whole, micro]: [i64; 2]| whole as f64 + micro as f64 / 1e6;
    Usage {
        wall: start.elapsed().as_secs_f64(),
        cpu: usage.times.map(seconds).iter().sum(),
        peak: usage.peak_kib as f64 / 1024.0,
    }
}
