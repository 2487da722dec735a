//! The crates that are measured.

use std::path::Path;

/// A derive crate that does nothing, under the same name.
pub const IDLE_MANIFEST: &str = r#"
[package]
name = "velmark"
version = "0.0.0"
edition = "2021"
[lib]
proc-macro = true
"#;

pub const IDLE_DERIVE: &str = "
use proc_macro::TokenStream;
#[proc_macro_derive(Display)]
pub fn derive(_: TokenStream) -> TokenStream { TokenStream::new() }
";

pub const ONE_STRUCT: &str = "
/// at {celsius} degrees
#[derive(velmark::Display)]
pub struct Kiln { pub celsius: u16 }
fn main() {}
";

pub fn user_manifest(velmark: &Path) -> String {
    format!(
        r#"
[package]
name = "user"
version = "0.0.0"
edition = "2021"
[dependencies]
velmark = {{ path = {velmark:?} }}
[workspace]
"#
    )
}

/// Eight variants, each as: its fields, its message, and the pattern and the `write!` arguments
/// that one would write by hand. `@` stands for a number that makes every message different.
#[rustfmt::skip]
const VARIANTS: [[&str; 4]; 8] = [
    ["", "kiln @ is idle", "", r#""kiln @ is idle""#],
    ["(u32)", "kiln @ cools for {0} minutes", "(a)", r#""kiln @ cools for {} minutes", a"#],
    ["(String)", "glaze {0:?} ran in kiln @", "(a)", r#""glaze {:?} ran in kiln @", a"#],
    ["(u8, u8)", "{0} of {1} pots in kiln @", "(a, b)", r#""{} of {} pots in kiln @", a, b"#],
    [" { heat: u16 }", "kiln @ is at {heat:>4}", " { heat }", r#""kiln @ is at {:>4}", heat"#],
    [" { by: String, at: u64 }", "{by} opened kiln @ at {at}", " { by, at }",
        r#""{} opened kiln @ at {}", by, at"#],
    ["(Vec<u8>)", "kiln @ sent {0:02x?}", "(a)", r#""kiln @ sent {:02x?}", a"#],
    ["", "the door of kiln @ is open", "", r#""the door of kiln @ is open""#],
];

const DERIVE: &str = "#[derive(velmark::Display)]";
const SIGNATURE: &str = "fn fmt(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result";

/// An enum's declaration, and its implementation as written by hand.
fn documented_enum(name: &str, variants: usize, number: usize) -> (String, String) {
    let (mut declarations, mut arms) = (String::new(), String::new());
    for index in 0..variants {
        let number = (number + index / VARIANTS.len()).to_string();
        let [fields, message, pattern, arguments] =
            VARIANTS[index % VARIANTS.len()].map(|text| text.replace('@', &number));
        declarations += &format!("/// {message}\nV{index}{fields},\n");
        arms += &format!("Self::V{index}{pattern} => write!(f, {arguments}),\n");
    }
    (
        format!("pub enum {name} {{\n{declarations}}}\n"),
        format!(
            "impl std::fmt::Display for {name} {{ {SIGNATURE} {{ match self {{\n{arms}}} }} }}\n"
        ),
    )
}

/// The same for a generic struct.
fn documented_struct(number: usize) -> (String, String) {
    (
        format!(
            "/// shelf {number} holds {{load}} of {{owner}}, tagged {{tag:?}}
            pub struct S{number}<'a, T, U: std::fmt::Debug> {{ load: T, owner: &'a str, tag: U }}\n"
        ),
        format!(
            r#"impl<'a, T: std::fmt::Display, U: std::fmt::Debug> std::fmt::Display
            for S{number}<'a, T, U> {{ {SIGNATURE} {{
            write!(f, "shelf {number} holds {{}} of {{}}, tagged {{:?}}", self.load, self.owner, self.tag)
            }} }}"#
        ),
    )
}

/// `count` enums and as many structs: once with the derive, and once with `Display` by hand.
pub fn many_types(count: usize) -> (String, String) {
    let (mut derived, mut by_hand) = (String::new(), String::new());
    for number in 0..count {
        let an_enum = documented_enum(&format!("E{number}"), VARIANTS.len(), number);
        for (declaration, implementation) in [an_enum, documented_struct(number)] {
            derived += &format!("{DERIVE}\n{declaration}");
            by_hand += &format!("{declaration}{implementation}\n");
        }
    }
    (derived, by_hand)
}

pub fn one_enum(variants: usize) -> String {
    format!("{DERIVE}\n{}", documented_enum("E", variants, 0).0)
}
