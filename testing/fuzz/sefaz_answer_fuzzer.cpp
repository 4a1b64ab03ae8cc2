#include <QString>
#include <cstdint>
#include <optional>

#include "pkg_nota_fiscal_eletronica/src/inut/ret_inut_nfe/ret_inut_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/ret_dist_dfe_int.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_cons_sit_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_envi_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"
#include "pkg_nota_fiscal_eletronica/src/shared/xml_raw_slice.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/fuzz/fuzz_application.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzApplication::start();
    return 0;
}

namespace {

// What the client and the services do with a SOAP answer: the answer element cut out of the
// body, read as a tree, read into its model, stored as the model writes it and read back from
// there later. Any step may refuse with an AppException; none may crash.
template <typename Model>
void answer(const QString& body, const QString& element) {
    try {
        const std::optional<QString> slice = XmlRawSlice::firstElement(body, element);
        if (!slice) return;
        Model model;
        model.parse(XmlElement::fromXml(slice->toUtf8()));
        Model stored;
        stored.parse(XmlElement::fromXml(model.build().toXml()));
    } catch (const AppException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString body = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    answer<RetEnviNFe>(body, QStringLiteral("retEnviNFe"));
    answer<RetEnviNFe>(body, QStringLiteral("retConsReciNFe"));
    answer<RetConsSitNFe>(body, QStringLiteral("retConsSitNFe"));
    answer<RetEnvEvento>(body, QStringLiteral("retEnvEvento"));
    answer<RetInutNFe>(body, QStringLiteral("retInutNFe"));
    answer<RetDistDFeInt>(body, QStringLiteral("retDistDFeInt"));
    return 0;
}
