#![doc = include_str!("../README.md")]

mod bridge;

use proc_macro::TokenStream;

/// Implements [`core::fmt::Display`] with the doc comment of a struct, or those of an enum's
/// variants, as the message. The [crate's documentation](crate) has the details.
#[proc_macro_derive(
    Display,
    attributes(ignore_extra_doc_attributes, prefix_enum_doc_attributes, velmark)
)]
pub fn derive_error(input: TokenStream) -> TokenStream {
    bridge::derive(input)
}
