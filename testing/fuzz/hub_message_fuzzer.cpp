#include <cstdint>
#include <cstdlib>

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_encryter_aes.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_mensagens.h"
#include "pkg_utils/exceptions/app_exception.h"

// What the payment hub delivers is read by the envelope and then by the message readers:
// whatever arrives, they either give a record or refuse it with FormatException, and a record
// read is written back without failing.
namespace {

template <class Ler>
void tentar(Ler ler) {
    try {
        ler();
    } catch (const FormatException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PagamentoHubEncryterAes envelope(QByteArray(32, 'k'), QByteArray(16, 'v'));
    tentar([&] { envelope.decrypt(QString::fromStdString(text)); });
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    namespace M = PagamentoHubMensagens;
    tentar([&] { M::toJson(M::transacaoFromJson(json)).dump(); });
    tentar([&] { M::toJson(M::posFromJson(json)).dump(); });
    tentar([&] { M::avisoFromJson(json); });
    tentar([&] { M::erroFromJson(json); });
    tentar([&] { M::statusFromJson(json); });
    return 0;
}
