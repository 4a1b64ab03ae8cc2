#pragma once

// How the field rule normalises a value before its lengths are checked.
enum class Tipo {
    N, // numeric: digits only
    C, // free text: cleaned of characters the layout refuses
    A, // alphanumeric (CNPJ, access keys): upper-case letters and digits only
};
