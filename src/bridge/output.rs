//! From flat records to the compiler's token trees.

use std::mem;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, TokenStream, TokenTree};

use super::abi::{self, GroupDelimiter, PunctSpacing, Token, TokenKind};
use super::input::Input;

/// Room for this many trees spares most groups any reallocation.
const USUAL_GROUP_SIZE: usize = 16;

/// A group that C++ made, whose contents are being assembled.
struct OpenGroup<'a> {
    record: &'a Token,
    outer_trees: Vec<TokenTree>,
    outer_end: usize,
}

pub fn assemble(records: &[Token], text: &str, input: &Input) -> TokenStream {
    let mut open_groups = Vec::new();
    let mut trees = Vec::new();
    let mut end = records.len();
    let mut index = 0;
    loop {
        if index < end {
            let record = &records[index];
            index += 1;
            if record.origin != abi::MADE {
                trees.push(input.tree(record.origin).clone());
                index += record.extent as usize;
            } else if let TokenKind::Group = record.kind {
                open_groups.push(OpenGroup {
                    record,
                    outer_trees: mem::replace(&mut trees, Vec::with_capacity(USUAL_GROUP_SIZE)),
                    outer_end: mem::replace(&mut end, index + record.extent as usize),
                });
            } else {
                trees.push(leaf(record, text, input));
            }
        } else if let Some(open) = open_groups.pop() {
            let contents = mem::replace(&mut trees, open.outer_trees);
            trees.push(group(open.record, contents, input));
            end = open.outer_end;
        } else {
            return TokenStream::from_iter(trees);
        }
    }
}

fn leaf(record: &Token, text: &str, input: &Input) -> TokenTree {
    let span = input.span(record.span);
    if let TokenKind::Punct = record.kind {
        let spacing = match record.spacing {
            PunctSpacing::Standalone => Spacing::Alone,
            PunctSpacing::JoinedWithNext => Spacing::Joint,
        };
        let mut punct = Punct::new(record.character as char, spacing);
        punct.set_span(span);
        return TokenTree::Punct(punct);
    }
    let start = record.text_offset as usize;
    let text = &text[start..start + record.text_size as usize];
    if let TokenKind::Ident = record.kind {
        return TokenTree::Ident(Ident::new(text, span));
    }
    let mut literal = string_literal(text);
    literal.set_span(span);
    TokenTree::Literal(literal)
}

/// C++ makes no other literals than plain strings.
fn string_literal(source: &str) -> Literal {
    if source.contains('\\') {
        return source.parse().expect("velmark spelled a malformed literal");
    }
    // For `parse` the compiler would set up a lexer and keep a source file.
    Literal::string(&source[1..source.len() - 1])
}

fn group(record: &Token, contents: Vec<TokenTree>, input: &Input) -> TokenTree {
    let delimiter = match record.delimiter {
        GroupDelimiter::Parentheses => Delimiter::Parenthesis,
        GroupDelimiter::CurlyBraces => Delimiter::Brace,
        GroupDelimiter::SquareBrackets => Delimiter::Bracket,
        GroupDelimiter::Invisible => Delimiter::None,
    };
    let mut group = Group::new(delimiter, TokenStream::from_iter(contents));
    group.set_span(input.span(record.span));
    TokenTree::Group(group)
}
