#pragma once

#include <optional>
#include <string>
#include <string_view>

// `veska export` and `veska plot` take a project as the run took it. The
// library reads a project file in free format, one read after the other:
// values are separated by blanks, tabs or commas, a read goes on to the next
// lines when its line holds too few values and ignores what is left on its
// last line, the next read starts on a new line, an empty field between
// commas is a null value (the value stays as it was), `r*value` stands for r
// copies of the value and a slash ends the read; the soil type, the blow
// counts and the coefficient choice are read as reals. The program's reader
// takes one value after the other from lines of blank-separated words and
// asks for whole numbers where the program keeps them.
//
// So that both agree, the project file is first rewritten as the library
// reads it: one line per read of the library, holding exactly the values
// that read takes, each as written in the file (a number the program cannot
// read, such as 1.5D3, as the value the library reads), whole numbers where
// the program keeps them (the library's reals cut as it cuts them); the
// program's reader then reads that text. Only the current layout is read
// so: the library reads no other.
namespace veska::cli {

// The project text `text` as the library reads it, or nothing with
// `failure` naming the line of the file and what is wrong there, when the
// library would not read it either (a value that is no number, a soil type
// outside 1 to 9, a file that ends early).
std::optional<std::string> projectAsTheLibraryReadsIt(std::string_view text, std::string& failure);

} // namespace veska::cli
