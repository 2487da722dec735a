//! What derived values print, with the real compiler as host.

use std::fmt::Debug;

use velmark::Display;

#[test]
fn structs_print_their_doc_comment_with_their_fields() {
    /// {name:?} is
    /// {{{size:>4}}} wide, {name}
    #[derive(Display)]
    struct Named {
        name: &'static str,
        size: u8,
    }
    /**
     * {1:>3}
     *
     * {0}
     */
    #[derive(Display)]
    struct Tuple(usize, char);
    #[derive(Display)]
    #[velmark("{1:>_0$}")]
    struct Padded(usize, char);
    /// first
    ///
    /// second
    #[derive(Display)]
    #[ignore_extra_doc_attributes]
    struct Unit;

    let named = Named { name: "a", size: 7 };
    assert_eq!(named.to_string(), "\"a\" is {   7} wide, a");
    assert_eq!(Tuple(3, 'x').to_string(), "  x\n\n3");
    assert_eq!(Padded(2, 'x').to_string(), " x");
    assert_eq!(Unit.to_string(), "first");
}

#[test]
fn any_text_survives_being_spelled_again() {
    #[derive(Display)]
    #[velmark(
        " \"\\\0\r\n\t\x7f\u{85}\u{202e}\u{2066}é🦀\
          {0}"
    )]
    struct Escapes(u8);
    #[derive(Display)]
    #[doc = r#"raw "\n" {0}"#]
    struct Raw(u8);
    /// cannot open "{0}"
    #[derive(Display)]
    struct Quoted(u8);

    let expected = " \"\\\0\r\n\t\x7f\u{85}\u{202e}\u{2066}é🦀1";
    assert_eq!(Escapes(1).to_string(), expected);
    assert_eq!(Raw(1).to_string(), r#"raw "\n" 1"#);
    assert_eq!(Quoted(1).to_string(), r#"cannot open "1""#);
}

#[test]
fn a_struct_without_a_message_may_implement_display_itself() {
    #[derive(Display)]
    struct Own;
    impl std::fmt::Display for Own {
        fn fmt(&self, formatter: &mut std::fmt::Formatter) -> std::fmt::Result {
            formatter.write_str("own")
        }
    }
    assert_eq!(Own.to_string(), "own");
}

#[test]
fn enums_print_each_variants_message() {
    /// Not printed.
    #[derive(Display)]
    enum Plain {
        /// unit
        Unit,
        /// {1} after {0}
        Tuple(u8, u8),
        /// Not printed either.
        #[velmark("{at:#x}")]
        Named { at: u8 },
    }
    /// fault {0}
    #[derive(Display)]
    #[prefix_enum_doc_attributes]
    enum Prefixed {
        /// {1}
        Only(u8, &'static str),
    }

    assert_eq!(Plain::Unit.to_string(), "unit");
    assert_eq!(Plain::Tuple(1, 2).to_string(), "2 after 1");
    assert_eq!(Plain::Named { at: 255 }.to_string(), "0xff");
    assert_eq!(Prefixed::Only(3, "hot").to_string(), "fault 3: hot");
}

#[test]
fn a_field_named_formatter_does_not_hide_the_parameter() {
    /// with {formatter}
    #[derive(Display)]
    struct With {
        formatter: String,
    }
    /// without
    #[derive(Display)]
    struct Without {
        formatter: String,
    }
    /// fault
    #[derive(Display)]
    #[prefix_enum_doc_attributes]
    enum Prefixed {
        /// in {formatter}
        In { formatter: u8 },
    }

    let formatter = String::from("f");
    let without = Without { formatter };
    assert_eq!(without.to_string(), "without");
    let formatter = without.formatter;
    assert_eq!(With { formatter }.to_string(), "with f");
    assert_eq!(Prefixed::In { formatter: 1 }.to_string(), "fault: in 1");
}

#[test]
#[rustfmt::skip]
#[allow(clippy::multiple_bound_locations)]
fn generics_come_through_however_tightly_they_are_written() {
    /// {t} {u}
    #[derive(Display)]
    struct Tight<T:,U,> where T:,U:'static+,{ t: T, u: U }
    /// {0:?} {1:?}
    #[derive(Display)]
    struct Bounded<'a,T:?Sized+Debug,U:AsRef<Vec<u8>>=Vec<u8>,const N:i8=-1>(&'a T, U)
    where for<'b>&'b U:Debug;

    assert_eq!(Tight { t: 1, u: 'u' }.to_string(), "1 u");
    assert_eq!(Bounded::<str>("a", vec![2]).to_string(), "\"a\" [2]");
}

#[test]
fn discriminants_end_where_the_compiler_ends_them() {
    const fn pick<A, B>() -> isize {
        std::mem::size_of::<(A, B)>() as isize
    }
    struct Pair<A, B>(A, B);
    impl<A, B> Pair<A, B> {
        const K: isize = 6;
    }
    #[derive(Display)]
    enum Code {
        /// a
        A = pick::<u16, u16>(),
        /// b
        B = <Pair<u8, u8>>::K << 2,
        /// c
        C = if pick::<(), ()>() < 2 { 1 } else { 2 },
        /// d
        D = (|a: u8, b: u8| a | b, 7).1,
    }
    let all = [Code::A, Code::B, Code::C, Code::D];
    assert_eq!(all.map(|code| code.to_string()), ["a", "b", "c", "d"]);
}

pub trait Marked<const N: usize>: Debug {}
impl Marked<6> for u8 {}

#[test]
fn items_made_by_macros_keep_their_fragments() {
    macro_rules! record {
        ($(#[$meta:meta])* $vis:vis $name:ident, $doc:expr, $life:lifetime, $bound:path,
         $parameter:ty, $field:ident: $type:ty, $size:expr) => {
            #[derive(Display)]
            $(#[$meta])*
            #[doc = $doc]
            $vis struct $name<$life, T, U: $crate::Marked<{ $size * 2 }>>
            where
                $parameter: $bound + $life,
            {
                $vis $field: (&$life $type, T, U),
            }
        };
    }
    record!(/** {all:?} */ Private, r"raw", 'a, Debug, T, all: str, 1 + 2);
    record!(pub(crate) Public, "{all:?}", 'a, ::core::fmt::Debug, T, all: [u8], 3);

    macro_rules! codes {
        ($($variant:ident = $value:expr => $message:literal),*) => {
            #[derive(Display)]
            enum Code { $(#[velmark($message)] $variant = $value * 2,)* }
        };
    }
    codes!(A = 1 + 2 => "a", B = -2 => r"b");

    assert_eq!(
        Private { all: ("s", (), 1) }.to_string(),
        "(\"s\", (), 1) raw"
    );
    assert_eq!(Public { all: (&[], (), 1) }.to_string(), "([], (), 1)");
    assert_eq!(format!("{} {}", Code::A, Code::B), "a b");
}

#[test]
fn a_colon_that_a_macro_moved_does_not_fuse_with_a_path() {
    macro_rules! bounded {
        ($name:ident $colon:tt,) => {
            /// {0:?}
            #[derive(Display)]
            struct Moved<$name $colon ::core::fmt::Debug>($name);
        };
    }
    bounded!(T:,);
    assert_eq!(Moved(()).to_string(), "()");
}
