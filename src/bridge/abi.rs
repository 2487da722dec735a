//! The Rust side of the C ABI. The records mirror those of abi.cpp and tokens/token.hpp.

use std::ffi::c_void;
use std::{slice, str};

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum TokenKind {
    Ident,
    Punct,
    Literal,
    Group,
}

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum GroupDelimiter {
    Parentheses,
    CurlyBraces,
    SquareBrackets,
    Invisible,
}

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum PunctSpacing {
    Standalone,
    JoinedWithNext,
}

/// The span handles that C++ makes by itself. It only ever copies the others.
pub const CALL_SITE: u32 = 0;
pub const MIXED_SITE: u32 = 1;

/// The origin of a token that did not come from the compiler.
pub const MADE: u32 = 0;

#[repr(C)]
pub struct Token {
    pub kind: TokenKind,
    pub delimiter: GroupDelimiter,
    pub spacing: PunctSpacing,
    pub character: u8,
    pub span: u32,
    pub open: u32,
    pub close: u32,
    pub origin: u32,
    pub text_offset: u32,
    pub text_size: u32,
    pub extent: u32,
}

#[repr(C)]
struct Tokens {
    records: *const Token,
    record_count: usize,
    text: *const u8,
    text_size: usize,
}

#[repr(C)]
struct RawAnswer {
    tokens: Tokens,
    panicked: bool,
    storage: *mut c_void,
}

extern "C" {
    fn velmark_derive(input: Tokens) -> RawAnswer;
    fn velmark_release(storage: *mut c_void);
}

/// Owns what C++ answered.
pub struct Answer(RawAnswer);

/// # Safety
///
/// `records` must be whole trees whose texts lie in `text`.
pub unsafe fn derive(records: &[Token], text: &str) -> Answer {
    let input = Tokens {
        records: records.as_ptr(),
        record_count: records.len(),
        text: text.as_ptr(),
        text_size: text.len(),
    };
    // C++ keeps no pointer to either array. It catches every exception and never calls back, so
    // nothing unwinds across the call.
    Answer(velmark_derive(input))
}

impl Answer {
    /// The output's records and their text, or the text of the panic that ended the call.
    pub fn output(&self) -> Result<(&[Token], &str), &str> {
        let tokens = &self.0.tokens;
        // SAFETY: `text` is never null, and its bytes are static or in `storage`, which is not
        // changed or released while `self` is borrowed.
        let text = unsafe { slice::from_raw_parts(tokens.text, tokens.text_size) };
        let text = str::from_utf8(text).map_err(|_| "velmark made text that is not UTF-8")?;
        if self.0.panicked {
            return Err(text);
        }
        // SAFETY: An output is never empty, so `records` is not null, and they too are in
        // `storage`. C++ has the same enumerators for each of their enums and stores no others.
        let records = unsafe { slice::from_raw_parts(tokens.records, tokens.record_count) };
        Ok((records, text))
    }
}

impl Drop for Answer {
    fn drop(&mut self) {
        // SAFETY: `storage` came from `velmark_derive`, and only this one owner releases it.
        unsafe { velmark_release(self.0.storage) }
    }
}
