/*
 * Turns text into Code 128 symbol values and those values into module widths. The list from
 * simbolos is the input larguras expects, and the empty list given for a rejected text passes
 * through larguras as an empty list.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/code128_b.h"

#include <array>

namespace Code128B {

namespace code128_b_impl {

constexpr int kStartB = 104;
constexpr int kStop = 106;

// Bar and space widths of every symbol value, 0 to 106.
constexpr std::array<const char*, 107> kPadroes{
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

}  // namespace code128_b_impl

QList<int> simbolos(const QString& texto) {
    using namespace code128_b_impl;
    QList<int> out{kStartB};
    int soma = kStartB;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c < 32 || c > 127) return {};
        // Space (32) has value 0, so 'A' (65) becomes 33.
        const int valor = c - 32;
        out.append(valor);
        // Weights start at 1 for the first character. For "AB" the sum is 104 + 33 * 1 + 34 * 2 =
        // 205, so the check symbol is 205 % 103 = 102.
        soma += valor * int(i + 1);
    }
    out.append(soma % 103);
    out.append(kStop);
    return out;
}

// Each pattern has six widths, except the stop pattern with seven. As six is even, every symbol
// starts at an even index, so callers can tell bars from spaces by parity alone. A value outside 0
// to 106 makes at() throw std::out_of_range.
QList<int> larguras(const QList<int>& simbolos) {
    QList<int> out;
    for (const int s : simbolos)
        for (const char* p = code128_b_impl::kPadroes.at(s); *p; ++p) out.append(*p - '0');
    return out;
}

}  // namespace Code128B
