/*
 * Strips values to their bare characters and lays them into the CPF or CNPJ pattern, so an already
 * masked value prints like a bare one.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/mask.h"

#include "pkg_utils/extensions/string_extension.h"

namespace Mask {

namespace mask_impl {

const QString kCnpj = QStringLiteral("AA.AAA.AAA/AAAA-##");
const QString kCpf = QStringLiteral("###.###.###-##");

}  // namespace mask_impl

QString format(const QString& value, const QString& mask) {
    QString out;
    qsizetype cursor = 0;
    // Testing the cursor before each mask character keeps a short value from gaining a trailing
    // separator: "123" ends before the first dot.
    for (qsizetype i = 0; i < mask.size() && cursor < value.size(); ++i) {
        const QChar m = mask[i];
        out += (m == u'#' || m == u'A') ? value[cursor++] : m;
    }
    return out;
}

QString keepNumber(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9') out += c;
    return out;
}

QString cnpj(const QString& value) { return format(StringExtension::removerMaskCpfCnpj(value), mask_impl::kCnpj); }

QString cpf(const QString& value) { return format(keepNumber(value), mask_impl::kCpf); }

QString cnpjOrCpf(const QString& value) {
    const QString bare = StringExtension::removerMaskCpfCnpj(value);
    if (bare.size() == 14) return format(bare, mask_impl::kCnpj);
    // The length is tested before letters are dropped, so 11 characters with a letter among them
    // give a shorter masked text.
    if (bare.size() == 11) return format(keepNumber(bare), mask_impl::kCpf);
    return bare;
}

}  // namespace Mask
