//! Carries the compiler's tokens to the C++ side, and its answer back.
//!
//! Neither direction recurses, so deep nesting takes no stack. Cargo compiles this code without
//! optimisation and it runs for every token, so it prefers plain loops to iterator adapters.

mod abi;
mod input;
mod output;

use proc_macro::TokenStream;

pub fn derive(item: TokenStream) -> TokenStream {
    let input = input::Input::new(item);
    // SAFETY: `Input` gives each group its extent, and each leaf the place of its own text.
    let answer = unsafe { abi::derive(input.records(), input.text()) };
    match answer.output() {
        Ok((records, text)) => output::assemble(records, text, &input),
        // The C++ frames are gone by now.
        Err(message) => panic!("{message}"),
    }
}
