// veska: the command-line runner of the analysis library.
#include "veska.h"

#include <iostream>

int main() {
    std::cout << "veska\n";
    return 0;
}
