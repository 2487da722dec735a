//! From the compiler's token trees to flat records.

use std::fmt::Write;
use std::mem;

use proc_macro::{Delimiter, Spacing, Span, TokenStream, TokenTree};

use super::abi::{self, GroupDelimiter, PunctSpacing, Token, TokenKind};

/// Room for this many tokens spares most items any reallocation.
const USUAL_SIZE: usize = 128;

/// An item's records, and the compiler's tokens that their handles stand for.
///
/// Token number `n`, counted from 1, has the origin `n`. Its span has the handle `3n`, and a
/// group's delimiters have the next two. So no span is fetched until the output uses it.
pub struct Input {
    records: Vec<Token>,
    text: String,
    trees: Vec<TokenTree>,
}

impl Input {
    pub fn new(item: TokenStream) -> Self {
        let mut input = Input {
            records: Vec::with_capacity(USUAL_SIZE),
            text: String::with_capacity(4 * USUAL_SIZE),
            trees: Vec::with_capacity(USUAL_SIZE),
        };
        let mut siblings = item.into_iter();
        let mut open_groups = Vec::new();
        loop {
            if let Some(tree) = siblings.next() {
                if let TokenTree::Group(group) = &tree {
                    let outer = mem::replace(&mut siblings, group.stream().into_iter());
                    open_groups.push((input.records.len(), outer));
                }
                input.push(tree);
            } else if let Some((index, outer)) = open_groups.pop() {
                input.records[index].extent = (input.records.len() - index - 1) as u32;
                siblings = outer;
            } else {
                break;
            }
        }
        // No number that was cut to 32 bits above is larger than one of these.
        let largest = input.text.len().max(3 * input.records.len() + 2);
        assert!(largest <= u32::MAX as usize, "the item is too large");
        input
    }

    pub fn records(&self) -> &[Token] {
        &self.records
    }

    pub fn text(&self) -> &str {
        &self.text
    }

    pub fn tree(&self, origin: u32) -> &TokenTree {
        &self.trees[origin as usize - 1]
    }

    pub fn span(&self, handle: u32) -> Span {
        match handle {
            abi::CALL_SITE => Span::call_site(),
            abi::MIXED_SITE => Span::mixed_site(),
            _ => match (self.tree(handle / 3), handle % 3) {
                (TokenTree::Group(group), 1) => group.span_open(),
                (TokenTree::Group(group), 2) => group.span_close(),
                (tree, _) => tree.span(),
            },
        }
    }

    fn push(&mut self, tree: TokenTree) {
        let number = self.trees.len() + 1;
        let start = self.text.len();
        let mut record = Token {
            kind: TokenKind::Ident,
            delimiter: GroupDelimiter::Parentheses,
            spacing: PunctSpacing::Standalone,
            character: 0,
            span: (3 * number) as u32,
            open: (3 * number + 1) as u32,
            close: (3 * number + 2) as u32,
            origin: number as u32,
            text_offset: start as u32,
            text_size: 0,
            extent: 0,
        };
        match &tree {
            TokenTree::Ident(ident) => self.push_text(format_args!("{ident}")),
            TokenTree::Literal(literal) => {
                record.kind = TokenKind::Literal;
                self.push_text(format_args!("{literal}"));
            }
            TokenTree::Punct(punct) => {
                record.kind = TokenKind::Punct;
                record.character = punct.as_char() as u8;
                if let Spacing::Joint = punct.spacing() {
                    record.spacing = PunctSpacing::JoinedWithNext;
                }
            }
            TokenTree::Group(group) => {
                record.kind = TokenKind::Group;
                record.delimiter = match group.delimiter() {
                    Delimiter::Parenthesis => GroupDelimiter::Parentheses,
                    Delimiter::Brace => GroupDelimiter::CurlyBraces,
                    Delimiter::Bracket => GroupDelimiter::SquareBrackets,
                    Delimiter::None => GroupDelimiter::Invisible,
                };
            }
        }
        record.text_size = (self.text.len() - start) as u32;
        self.records.push(record);
        self.trees.push(tree);
    }

    fn push_text(&mut self, text: std::fmt::Arguments) {
        self.text.write_fmt(text).expect("a string takes any text");
    }
}
