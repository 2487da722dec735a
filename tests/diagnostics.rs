//! What the real compiler reports, or does not, about a derive.

mod support;

use std::process::Command;

use support::{diagnostics, Diagnostic};

const DERIVE: &str = "#[derive(velmark::Display)]";

fn only_error(item: &str) -> Diagnostic {
    let mut found = diagnostics("2021", &format!("{DERIVE} {item}"));
    assert_eq!(found.len(), 1, "{item}: {found:?}");
    found.remove(0)
}

fn assert_clean(edition: &str, source: &str) {
    let found = diagnostics(edition, source);
    assert!(found.is_empty(), "{edition}: {source:.200}: {found:?}");
}

#[test]
fn errors_underline_their_node() {
    let cases = [
        ("", "pub union U { a: u8 }", "", "Unions are not supported"),
        ("", "/** e */ pub enum E { A }", "", "Missing doc comments"),
        ("enum E { /** a */ A,", "B", ", C }", "missing doc comment"),
        (
            "enum E {",
            "A = 1 + 2",
            ", /** b */ B }",
            "missing doc comment",
        ),
        (
            "enum E { /** a */ A,",
            "#[allow(unused)] B(u8)",
            "}",
            "missing doc comment",
        ),
        (
            "",
            "/** {b} */",
            "struct S { a: u8 }",
            "cannot find value `b` in this scope",
        ),
        (
            "",
            "/** bad {0} {} */",
            "struct S(u8);",
            "invalid reference to positional argument 0 (no arguments were given)",
        ),
    ];
    for (before, node, after, message) in cases {
        let error = only_error(&format!("{before} {node} {after}"));
        assert_eq!((&*error.messages[0], &*error.underlined), (message, node));
    }
}

#[test]
fn panics_are_reported_as_a_failed_derive() {
    let cases = [
        (
            "#[velmark(42)] struct S;",
            r#"#[velmark("foo")] must contain string arguments: Error("expected string literal")"#,
        ),
        ("enum E { A, #[doc(hidden)] B }", "not implemented"),
        (
            "/// a\n///\n/// b\nstruct S;",
            "Paragraph breaks in multi-line doc comments are disabled by default by velmark. \
             Please consider using block doc comments (/** */) or adding the \
             #[ignore_extra_doc_attributes] attribute to your type next to the derive",
        ),
        (
            "#[prefix_enum_doc_attributes] enum E { /** a */ A }",
            "Missing doc comment on enum with #[prefix_enum_doc_attributes]. \
             Please remove the attribute or add a doc comment to the enum itself.",
        ),
    ];
    for (item, text) in cases {
        let error = only_error(item);
        let expected = ["proc-macro derive panicked", &format!("message: {text}")];
        assert_eq!(error.messages, expected);
        assert_eq!(error.underlined, "velmark::Display");
    }
}

#[test]
fn an_unconstrained_parameter_must_be_display() {
    let error = only_error(
        "/** m */ pub struct S<T>(pub T); pub fn f() -> impl std::fmt::Display { S(()) }",
    );
    assert!(
        error.messages[0].contains("`()` doesn't implement"),
        "{error:?}"
    );
}

#[test]
fn generated_code_is_clean_in_every_edition() {
    let source = include_str!("fixtures/strict.rs");
    let probe = Command::new("rustc")
        .args(["--edition=2024", "--print=sysroot"])
        .output();
    let knows_2024 = probe.unwrap().status.success();
    for edition in ["2015", "2018", "2021", "2024"] {
        if edition != "2024" || knows_2024 {
            assert_clean(edition, source);
        }
    }
    assert_clean("2015", include_str!("fixtures/edition_2015.rs"));
}

#[test]
fn deep_nesting_expands_or_is_one_error() {
    let item = |open: &str, close: &str, depth| {
        let (open, close) = (open.repeat(depth), close.repeat(depth));
        format!("/** m */ pub struct S<T>(pub T) where {open} T {close}: Sized;")
    };
    let limit = "#![recursion_limit = \"256\"]";
    for (open, close) in [("*const ", ""), ("(", ",)"), ("Option<", ">")] {
        assert_clean(
            "2021",
            &format!("{limit} {DERIVE} {}", item(open, close, 128)),
        );
    }
    let error = only_error(&item("*const ", "", 800));
    assert_eq!(
        error.messages[0],
        "this is nested too deeply for the derive to read"
    );
}

#[test]
fn long_items_expand() {
    let repeat = |piece: fn(usize) -> String| (0..3000).map(piece).collect::<String>();
    let variants = repeat(|index| format!("/** {{0}} */ V{index}(u8),"));
    let fields = repeat(|index| format!("pub a{index}: u8,"));
    let lines = repeat(|index| format!("/// {{a{index}}}\n"));
    assert_clean("2021", &format!("{DERIVE} pub enum E {{ {variants} }}"));
    assert_clean(
        "2021",
        &format!("{DERIVE} {lines} pub struct S {{ {fields} }}"),
    );
}

/// Each limit that the README lists: a source that meets it, a piece of the error, and the
/// replacement that is the way round. `@` stands for the derive.
#[rustfmt::skip]
const LIMITS: &[(&str, &str, (&str, &str))] = &[
    ("@ /** m */ #[doc(hidden)] pub struct S;",
        "not implemented", ("pub", r#"#[velmark("m")] pub"#)),
    (r#"@ /** m */ #[doc = concat!("n")] pub struct S;"#,
        "not implemented", ("pub", r#"#[velmark("m")] pub"#)),
    ("@ /** {type} */ pub struct S { pub r#type: u8 }",
        "keyword `type`", ("type", "kind")),
    ("@ /** {größe} */ pub struct S { pub größe: u8 }",
        "`öße`", ("öß", "oess")),
    (r#"@ #[velmark("{1:>0$}")] pub struct S(pub usize, pub String);"#,
        "mismatched types", ("0$", "_0$")),
    ("@ /** {0} */ pub struct S<T: ?Sized>(pub T);",
        "doesn't implement", ("?Sized", "?Sized + std::fmt::Display")),
    ("macro_rules! m { ($(#[$a:meta])* $n:ident) => { @ $(#[$a])* pub struct $n(pub u8); } }
      m!(/** {0} */ S);",
        "`_0`", ("$n:ident) => { @ $(#[$a])* pub struct $n(pub u8); } }
      m!(/** {0} */ S)", "$n:ident $f:ident) => { @ $(#[$a])* pub struct $n { pub $f: u8 } } }
      m!(/** {a} */ S a)")),
    ("@ /** m */ #[repr(packed)] pub struct S(pub u16);",
        "packed", ("u16", "[u8; 2]")),
    ("macro_rules! m { ($t:ty) => { @ /** m */ pub struct S<'a>(pub &'a u8) where &'a $t: Sized; } }
      m!(dyn Send + Sync);",
        "ambiguous `+`", ("'a $t", "'a ($t)")),
    ("#![deny(warnings)] pub mod m { @ /** m */ #[allow(non_camel_case_types)] pub struct S<t>(pub t); }",
        "camel case", ("pub mod", "#[allow(non_camel_case_types)] pub mod")),
    ("#![deny(warnings)] pub mod m { @ /** m */ #[allow(deprecated)] #[deprecated] pub struct S; }",
        "deprecated struct", ("pub mod", "#[allow(deprecated)] pub mod")),
    ("#![forbid(unused_qualifications)] @ /** m */ pub struct S;",
        "previous forbid", ("forbid", "deny")),
    ("#[macro_export] macro_rules! write { () => {} } @ /** m */ pub struct S;",
        "no rules expected", ("write", "emit")),
    ("#[no_implicit_prelude] pub mod m { use ::velmark; @ /** m */ pub struct S; }",
        "cannot find macro `write`", ("use", "use ::core::write; use")),
    ("@ /** m */ pub struct S<S>(pub S);",
        "not allowed", ("<S>(pub S)", "<T>(pub T)")),
];

#[test]
fn the_documented_limits_and_their_ways_round_hold() {
    for (source, symptom, (old, new)) in LIMITS {
        let found = diagnostics("2021", &source.replace('@', DERIVE));
        assert!(
            format!("{found:?}").contains(symptom),
            "{source}: {found:?}"
        );
        assert_clean("2021", &source.replace(old, new).replace('@', DERIVE));
    }
}

#[test]
fn edition_2015_shows_errors_once_it_can_find_core() {
    let source = format!("extern crate velmark; {DERIVE} pub enum E {{ A }}");
    let found = diagnostics("2015", &source);
    assert!(found[0].messages[0].contains("core"), "{found:?}");
    let found = diagnostics("2015", &format!("extern crate core; {source}"));
    assert_eq!(found[0].messages[0], "Missing doc comments");
}
