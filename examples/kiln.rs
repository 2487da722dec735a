//! Prints a few derived messages: `cargo run --example kiln`.

use velmark::Display;

#[derive(Display)]
enum Kiln {
    /// cooling for {0} more minutes
    Cooling(u32),
    /// firing {glaze:?} at {celsius} degrees
    Firing { glaze: String, celsius: u16 },
}

/// shelf {number} holds {load}
#[derive(Display)]
struct Shelf<T> {
    number: u8,
    load: T,
}

/// the firing failed
#[derive(Display)]
#[prefix_enum_doc_attributes]
enum Fault {
    /// The pot was not dry when it went in.
    #[velmark("{0} burst")]
    Burst(&'static str),
}

fn main() {
    let firing = Kiln::Firing {
        glaze: "celadon".into(),
        celsius: 1280,
    };
    let shelf = Shelf {
        number: 2,
        load: "six bowls",
    };
    println!("{firing}");
    println!("{}", Kiln::Cooling(40));
    println!("{shelf}");
    println!("{}", Fault::Burst("the teapot"));
}
