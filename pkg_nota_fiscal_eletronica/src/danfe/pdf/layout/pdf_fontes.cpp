/*
 * Registers the embedded font files once, on the first request for either family, and afterwards
 * hands out the stored family names.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"

#include "pkg_utils/exceptions/app_exception.h"

#include <QFontDatabase>
#include <mutex>

namespace PdfFontes {

namespace pdf_fontes_impl {

struct Familias {
    QString sans;
    QString serif;
};

// Returns the family name the font database reports for the file, since that name, not the file
// name, selects the font in a QFont.
QString registrar(const QString& arquivo) {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/danfe/fontes/") + arquivo);
    const QStringList familias = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || familias.isEmpty())
        throw AppException(QStringLiteral("Não foi possível carregar a fonte do DANFE (%1).").arg(arquivo));
    return familias.first();
}

// Concurrent first callers wait until registration ends. If registrar throws, the flag stays unset
// and the next call tries again.
const Familias& familias() {
    static Familias f;
    static std::once_flag uma;
    std::call_once(uma, [] {
        f.sans = registrar(QStringLiteral("LiberationSans-Regular.ttf"));
        // The name is dropped because the regular face already gave it; registering the file makes
        // the bold face available.
        registrar(QStringLiteral("LiberationSans-Bold.ttf"));
        f.serif = registrar(QStringLiteral("LiberationSerif-Regular.ttf"));
        registrar(QStringLiteral("LiberationSerif-Bold.ttf"));
    });
    return f;
}

}  // namespace pdf_fontes_impl

QString sans() { return pdf_fontes_impl::familias().sans; }
QString serif() { return pdf_fontes_impl::familias().serif; }

}  // namespace PdfFontes
