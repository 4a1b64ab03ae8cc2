/*
 * Looks up a postcode away from the UI thread, matches its city against the city table and copies
 * the address into the store only if a city was found. In procurarCEP a shared Lookup carries the
 * results from the worker step to the completion step, which writes the store and then hands the
 * failure, or null, to the caller.
 */
#include "app/shared/components/address/endereco_controller.h"


#include "app/shared/components/address/i_cidade_service.h"
#include "app/shared/api/consulta_cep_api.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/stores/endereco_store.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

// A number and a text read alike: 3550308 and "3550308" give the same string. A missing key, null
// or another kind gives an empty one.
QString textOf(const nlohmann::ordered_json& answer, const char* key) {
    if (!answer.contains(key)) return QString();
    const auto& value = answer[key];
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer()) return QString::number(value.get<long long>());
    return QString();
}

struct Lookup {
    nlohmann::ordered_json answer;
    QList<CidadeDto> candidates;
};

}  // namespace

EnderecoController::EnderecoController(std::shared_ptr<ICidadeService> cidadeService,
                                       std::shared_ptr<IConsultaCepApi> consultaCep, EnderecoStore* endereco,
                                       EnderecoRequired required, QObject* parent)
    : QObject(parent),
      cidadeService_(std::move(cidadeService)),
      consultaCep_(std::move(consultaCep)),
      endereco_(endereco),
      required_(required) {}

void EnderecoController::setEnabledCep(bool enabled) {
    // Setting the same value again emits nothing, so listeners hear real changes only.
    if (enabledCep_ == enabled) return;
    enabledCep_ = enabled;
    emit enabledCepChanged(enabled);
}

void EnderecoController::procurarCEP(const QString& cep, std::function<void(std::exception_ptr)> done) {
    auto lookup = std::make_shared<Lookup>();
    const QString digits = StringExtension::extractNumbers(cep.trimmed());
    // The worker gets copies of the shared pointers rather than this, so both services live until
    // it has finished.
    auto api = consultaCep_;
    auto cidades = cidadeService_;
    OffUiThread::run(
        this,
        [lookup, digits, api, cidades] {
            lookup->answer = api->get(digits);
            const QString codigoIbge = StringExtension::extractNumbers(textOf(lookup->answer, "codigoIbge"));
            bool ok = false;
            // Empty or overflowing digits leave ok false, and the search by name and state runs
            // instead. It also runs when the code matches no city.
            const int codigo = codigoIbge.toInt(&ok);
            if (ok) lookup->candidates = cidades->getContainsCodigoCidade(codigo);
            if (lookup->candidates.isEmpty()) {
                lookup->candidates =
                    cidades->getByFilters(textOf(lookup->answer, "cidade"), textOf(lookup->answer, "uf"));
            }
        },
        [this, lookup, cep, done = std::move(done)](std::exception_ptr failure) {
            // With no candidate and no failure the store stays untouched and done receives null,
            // so the caller sees no error.
            if (!failure && !lookup->candidates.isEmpty()) {
                // Stores the text as passed in, hyphen included, not the bare digits sent to the
                // service.
                endereco_->setCep(cep);
                endereco_->setLogradouro(textOf(lookup->answer, "logradouro"));
                endereco_->setComplemento(textOf(lookup->answer, "complemento"));
                endereco_->setBairro(textOf(lookup->answer, "bairro"));
                auto cidade = std::make_shared<CidadeStore>();
                // The search by code can match part of a longer one and return several cities; the
                // first is taken.
                cidade->fromDto(lookup->candidates.first());
                endereco_->setCidade(cidade);
            }
            if (done) done(failure);
        });
}

QString EnderecoController::toString() const {
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    // One arg call fills all the places in a single pass, so a "%2" inside the address text is not
    // replaced.
    return QStringLiteral("endereco: %1,\nlogradouroRequired: %2,\nnumeroRequired: %3,\ncepRequired: %4,\n"
                          "complementoRequired: %5,\nbairroRequired: %6,\ncidadeRequired: %7,\nenabledCep: %8")
        .arg(endereco_->toString(), flag(logradouroRequired()), flag(numeroRequired()), flag(cepRequired()),
             flag(complementoRequired()), flag(bairroRequired()), flag(cidadeRequired()), flag(enabledCep_));
}
