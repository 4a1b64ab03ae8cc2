/*
 * Translates the hub's data objects to JSON and back. The readers go through campo, which treats a
 * missing key and a null alike, and through typed helpers that throw a FormatException naming the
 * key when a required value is absent or of the wrong type. The writers choose per field between
 * textoOuNulo or valorOuNulo, which can send null, and utf8, which sends a null text as an empty
 * one. Dates are written as local time without a zone.
 */
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_mensagens.h"

#include <QTimeZone>

#include "pkg_utils/exceptions/app_exception.h"

using nlohmann::ordered_json;

namespace pagamento_hub_mensagens {

std::string utf8(const QString& text) { return text.toStdString(); }

// Only a null QString becomes JSON null; an empty one that is not null is sent as "".
ordered_json textoOuNulo(const QString& text) { return text.isNull() ? ordered_json() : ordered_json(utf8(text)); }

template <class T>
ordered_json valorOuNulo(const std::optional<T>& value) {
    return value ? ordered_json(static_cast<int>(*value)) : ordered_json();
}

// Being noreturn, it lets the readers use the value directly after their check.
[[noreturn]] void chaveInvalida(const char* key) {
    throw FormatException(QStringLiteral("Mensagem do hub de pagamentos sem \"%1\" válido.").arg(QLatin1String(key)));
}

// The pointer leads into the given json, so it is valid only while that object lives unchanged.
// Null means the key is missing or holds null; a json that is not an object throws.
const ordered_json* campo(const ordered_json& json, const char* key) {
    if (!json.is_object()) throw FormatException(QStringLiteral("Mensagem do hub de pagamentos não é um objeto."));
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return nullptr;
    return &*found;
}

// The key must be there with a text, but an empty text passes.
QString texto(const ordered_json& json, const char* key) {
    const ordered_json* value = campo(json, key);
    if (!value || !value->is_string()) chaveInvalida(key);
    return QString::fromStdString(value->get<std::string>());
}

// Optional covers absence only: a missing key or null gives a null QString, while a number or an
// object still throws.
QString textoOpcional(const ordered_json& json, const char* key) {
    const ordered_json* value = campo(json, key);
    if (!value) return QString();
    if (!value->is_string()) chaveInvalida(key);
    return QString::fromStdString(value->get<std::string>());
}

// The JSON type decides, not the value: 12 is read, while 12.0 and "12" are refused.
qint64 inteiro(const ordered_json& json, const char* key) {
    const ordered_json* value = campo(json, key);
    if (!value || !value->is_number_integer()) chaveInvalida(key);
    return value->get<qint64>();
}

// Missing or null gives nullopt, which the callers pass on to the enum lookups; any other value
// that is not an integer throws.
std::optional<int> inteiroOpcional(const ordered_json& json, const char* key) {
    const ordered_json* value = campo(json, key);
    if (!value) return std::nullopt;
    if (!value->is_number_integer()) chaveInvalida(key);
    return value->get<int>();
}

// Whole numbers are accepted too, so an amount sent as 10 reads as 10.0.
double real(const ordered_json& json, const char* key) {
    const ordered_json* value = campo(json, key);
    if (!value || !value->is_number()) chaveInvalida(key);
    return value->get<double>();
}

bool logico(const ordered_json& json, const char* key) {
    const ordered_json* value = campo(json, key);
    if (!value || !value->is_boolean()) chaveInvalida(key);
    return value->get<bool>();
}

// A date-time as the apps write it; one with a zone is taken to this device's local time.
QDateTime dataHora(const QString& text) {
    // Empty or unreadable text gives an invalid QDateTime rather than an exception; the caller
    // decides what that means.
    if (text.isEmpty()) return QDateTime();
    QDateTime lida = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A text without a zone is already local and stays as it is. One ending in 12:00:00Z becomes
    // 09:00:00 on a device three hours behind UTC.
    if (lida.isValid() && lida.timeSpec() != Qt::LocalTime) lida = lida.toLocalTime();
    return lida;
}

}  // namespace pagamento_hub_mensagens

namespace PagamentoHubMensagens {
using namespace pagamento_hub_mensagens;

QString dataHoraToJson(const QDateTime& dataHora) {
    // Converted to local time first because no zone is written, and dataHora reads a text without
    // one as local.
    return dataHora.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

ordered_json toJson(const PDVHubDto& pdv) {
    return {{"codigo", pdv.codigo}, {"nome", utf8(pdv.nome)}, {"versao", utf8(pdv.versao)}};
}

ordered_json toJson(const ClienteHubDto& c) {
    const ordered_json idCliente = c.idCliente ? ordered_json(*c.idCliente) : ordered_json();
    return {{"idCliente", idCliente}, {"conexaoId", utf8(c.conexaoId)}, {"nome", utf8(c.nome)},
            {"cpfCnpj", utf8(c.cpfCnpj)}, {"empresa", utf8(c.empresa)}, {"serial", utf8(c.serial)},
            {"pdv", toJson(c.pdv)}};
}

ordered_json vinculacaoToJson(const ClienteHubDto& cliente, const QString& codigoVinculacao) {
    // The code is sent in capitals, so one typed as "ab12" goes out as "AB12".
    return {{"cliente", toJson(cliente)}, {"codigoVinculacao", utf8(codigoVinculacao.toUpper())}};
}

ordered_json toJson(const PagamentoHubDto& p) {
    return {{"serialPOS", utf8(p.serialPOS)},
            {"serialCliente", utf8(p.serialCliente)},
            {"origemConexaoId", utf8(p.origemConexaoId)},
            {"valor", p.valor},
            {"tipo", p.tipo},
            {"codigoExterno", utf8(p.codigoExterno)},
            {"tipoParcelamento", valorOuNulo(p.tipoParcelamento)},
            {"numeroParcelas", p.numeroParcelas},
            {"pdv", p.pdv ? toJson(*p.pdv) : ordered_json()},
            {"tipoVenda", valorOuNulo(p.tipoVenda)}};
}

// Some keys differ from the field names: idTransacao goes as "id", nsuTransacao as "nsu" and
// dataHoraTransacao as "dataHoraCriado". transacaoFromJson reads the same keys, so the two must
// change together.
ordered_json toJson(const TransacaoHubDto& t) {
    bool numero = false;
    // The brand is held as text but sent as a number: "4" goes out as 4, while an empty or
    // non-numeric text leaves numero false and goes out as outros.
    const int bandeira = t.bandeira.toInt(&numero);
    return {{"serialPOS", textoOuNulo(t.serialPOS)},
            {"serialCliente", textoOuNulo(t.serialCliente)},
            {"origemConexaoId", textoOuNulo(t.origemConexaoId)},
            {"valor", t.valor},
            {"id", utf8(t.idTransacao)},
            {"codigoAutorizacao", utf8(t.codigoAutorizacao)},
            {"codigoTransacao", textoOuNulo(t.codigoTransacao)},
            {"nsu", utf8(t.nsuTransacao)},
            {"tipoParcelamento", valorOuNulo(t.tipoParcelamento)},
            {"parcelas", t.parcelas},
            {"nomeAdquirente", utf8(t.nomeAdquirente)},
            {"bandeiraCartao", numero ? bandeira : static_cast<int>(EnumBandeiraCartaoPos::outros)},
            {"codigoExterno", utf8(t.codigoExterno)},
            {"cnpjInstituicaoFinanceira", utf8(t.cnpjInstituicaoFinanceira)},
            {"dataHoraCancelada", t.dataHoraCancelada.isValid() ? ordered_json(utf8(dataHoraToJson(t.dataHoraCancelada)))
                                                                : ordered_json()},
            {"dataHoraCriado", utf8(dataHoraToJson(t.dataHoraTransacao))},
            {"tipo", valorOuNulo(t.tipo)},
            {"pdv", t.pdv ? toJson(*t.pdv) : ordered_json()},
            {"serialDispositivo", textoOuNulo(t.serialDispositivo)},
            {"tipoVenda", valorOuNulo(t.tipoVenda)}};
}

ordered_json toJson(const POSHubDto& pos) {
    return {{"nome", utf8(pos.nome)}, {"status", EnumStatusAplicativoHubValues::value(pos.status)},
            {"serial", utf8(pos.serial)}, {"possuiPix", pos.possuiPix}};
}

// "codigo", which toJson writes, is not read here and keeps the default of the data object.
PDVHubDto pdvFromJson(const ordered_json& json) {
    PDVHubDto pdv;
    pdv.nome = texto(json, "nome");
    pdv.versao = texto(json, "versao");
    return pdv;
}

// Fields read with texto, inteiro or real must be present, and one that is missing rejects the
// whole transaction; those read with the optional helpers may be missing or null.
TransacaoHubDto transacaoFromJson(const ordered_json& json) {
    TransacaoHubDto t;
    t.serialPOS = textoOpcional(json, "serialPOS");
    t.serialCliente = textoOpcional(json, "serialCliente");
    t.origemConexaoId = textoOpcional(json, "origemConexaoId");
    t.valor = real(json, "valor");
    t.idTransacao = texto(json, "id");
    t.codigoAutorizacao = texto(json, "codigoAutorizacao");
    t.codigoTransacao = textoOpcional(json, "codigoTransacao");
    t.nsuTransacao = texto(json, "nsu");
    t.tipoParcelamento = EnumTipoParcelamentoPosValues::getByValue(inteiroOpcional(json, "tipoParcelamento"));
    t.parcelas = static_cast<int>(inteiro(json, "parcelas"));
    t.nomeAdquirente = texto(json, "nomeAdquirente");
    // The model has no key of its own: it is looked up from the acquirer's name, the counterpart
    // of the description pedidoDeExclusao puts in that field.
    t.modeloPos = EnumModeloPOSValues::getByDescription(t.nomeAdquirente);
    // Turned into decimal text, the form toJson parses back: 3 becomes "3".
    t.bandeira = QString::number(inteiro(json, "bandeiraCartao"));
    t.codigoExterno = texto(json, "codigoExterno");
    t.cnpjInstituicaoFinanceira = texto(json, "cnpjInstituicaoFinanceira");
    // A cancellation time that does not read is no proof the transaction stands.
    const QString cancelada = textoOpcional(json, "dataHoraCancelada");
    // Missing, null or empty leaves this invalid, meaning not cancelled; a text such as "abc" is
    // also invalid but is refused on the next line.
    t.dataHoraCancelada = dataHora(cancelada);
    if (!cancelada.isEmpty() && !t.dataHoraCancelada.isValid()) chaveInvalida("dataHoraCancelada");
    // Only a text is a time; anything else the app sent is read as now, as a missing one.
    const ordered_json* criado = campo(json, "dataHoraCriado");
    t.dataHoraTransacao = criado && criado->is_string() ? dataHora(QString::fromStdString(criado->get<std::string>()))
                                                        : QDateTime();
    // Unlike the cancellation time, a creation time that does not read is replaced by the current
    // time and does not reject the message.
    if (!t.dataHoraTransacao.isValid()) t.dataHoraTransacao = QDateTime::currentDateTime();
    t.tipo = EnumFormaPagamentoPosValues::getByValue(inteiroOpcional(json, "tipo"));
    // The object may be missing, but once present it needs both "nome" and "versao", or the whole
    // transaction is refused.
    if (const ordered_json* pdv = campo(json, "pdv")) t.pdv = pdvFromJson(*pdv);
    t.serialDispositivo = textoOpcional(json, "serialDispositivo");
    t.tipoVenda = EnumTipoVendaHelper::getByValue(inteiroOpcional(json, "tipoVenda"));
    return t;
}

// All four fields are required, and "possuiPix" has to be a JSON boolean: 1 or "true" is refused.
POSHubDto posFromJson(const ordered_json& json) {
    POSHubDto pos;
    pos.nome = texto(json, "nome");
    pos.status = EnumStatusAplicativoHubValues::getByValue(static_cast<int>(inteiro(json, "status")));
    pos.serial = texto(json, "serial");
    pos.possuiPix = logico(json, "possuiPix");
    return pos;
}

PagamentoAvisoHubDto avisoFromJson(const ordered_json& json) {
    // The values fill the object by position, so their order must follow its fields. Braces
    // evaluate left to right, so when several keys are missing the exception names the first in
    // this order.
    return {texto(json, "mensagem"), texto(json, "titulo"), texto(json, "codigo")};
}

// The first call is there only for its check: a "codigo" sent as a number makes the message throw,
// although its value is never used.
PagamentoErroHubDto erroFromJson(const ordered_json& json) {
    // "codigo" may come, as text or null, and is not kept.
    textoOpcional(json, "codigo");
    return {texto(json, "mensagem")};
}

// "mensagem" must be present but may be blank; the charge's status listener then shows PROCESSANDO
// in its place.
StatusPagamentoHubDto statusFromJson(const ordered_json& json) { return {texto(json, "mensagem")}; }

}  // namespace PagamentoHubMensagens
