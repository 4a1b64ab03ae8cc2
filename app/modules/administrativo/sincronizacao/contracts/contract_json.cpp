/*
 * Writes the values of the sync contracts as JSON and reads them back under strict type rules. The
 * writers turn an absent value into null, and the readers treat a null key like a missing one, so
 * both sides agree on what absent means. Every read of `Leitor` goes through `valor`, which finds
 * the key, and a value of the wrong type ends in `falhar`, which throws with the contract's name
 * and the key. Two pieces of state matter: a flag per thread that makes `escreverBase` leave out
 * identity, and the reader's position of the last key found.
 */
#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "pkg_utils/utils/local_time_converter.h"
#include "pkg_utils/validators/limites_de_resposta.h"

namespace ContractJson {

namespace {
// Per thread, so a fingerprint taken on one thread does not strip ids from contracts being written
// on another.
thread_local bool contratosSemIdentidade = false;
// Most texts are plain ASCII and short: copied unit by unit they need no intermediate byte
// array, and a short one no allocation at all.
std::string utf8(const QString& value) {
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(value.size()));
    for (const QChar c : value) {
        // The first unit outside ASCII drops the partial copy and converts the whole text: "São"
        // copies the S, meets ã (0xE3) and starts again through `toUtf8`.
        if (c.unicode() >= 0x80) return value.toUtf8().toStdString();
        ascii.push_back(static_cast<char>(c.unicode()));
    }
    return ascii;
}
QString deUtf8(const std::string& value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }
}  // namespace

// A null text becomes null, but an empty one stays "", so the two remain distinct in the contract.
Json texto(const QString& value) { return value.isNull() ? Json() : Json(utf8(value)); }

Json inteiro(std::optional<int> value) { return value ? Json(*value) : Json(); }

Json inteiro64(std::optional<qint64> value) { return value ? Json(static_cast<std::int64_t>(*value)) : Json(); }

Json numero(std::optional<double> value) { return value ? Json(*value) : Json(); }

Json flag(std::optional<bool> value) { return value ? Json(*value) : Json(); }

Json dataHora(const QDateTime& value) { return value.isValid() ? Json(utf8(BaseDtoTime::toIso(value))) : Json(); }

Json dataHoraComoEsta(const QDateTime& value) {
    return value.isValid() ? Json(utf8(value.toString(Qt::ISODateWithMs))) : Json();
}

Json objeto(std::size_t campos) {
    Json json = Json::object();
    // The ordered JSON object keeps its members in a vector, which is why room can be reserved and
    // why growing it past that room moves them.
    json.get_ref<Json::object_t&>().reserve(campos);
    return json;
}

void anexar(Json& objeto, const char* chave, Json valor) {
    // The cast reaches the vector beneath the ordered map, whose own insertion looks for the key
    // first. Appending a key already present would therefore leave it twice in the written text.
    static_cast<Json::object_t::Container&>(objeto.get_ref<Json::object_t&>()).emplace_back(chave, std::move(valor));
}

// Keeps the earlier value instead of assuming false, so guards can nest: an inner one saves true
// and restores true, and identity is written again only when the outer one ends. They must be
// destroyed in reverse order of creation, as scoped objects are.
SemIdentidade::SemIdentidade() : anterior_(contratosSemIdentidade) { contratosSemIdentidade = true; }

SemIdentidade::~SemIdentidade() { contratosSemIdentidade = anterior_; }

// Keys not yet in the object are added in the order of these assignments, which is the order they
// have in the text. The last-change time is not written here, although `Leitor::base` reads it.
void escreverBase(Json& json, const std::optional<BaseDtoFields>& base, bool criadoAgoraQuandoAusente) {
    if (!contratosSemIdentidade) {
        json["id"] = base ? texto(base->id) : Json();
        QDateTime criado = base ? base->dataHoraCriado : QDateTime();
        // Replaces just a missing creation time; a valid one is kept. It applies to a wholly
        // absent `base` too, whose id is still written as null.
        if (!criado.isValid() && criadoAgoraQuandoAusente) criado = Clock::current().now();
        json["dataHoraCriado"] = dataHora(criado);
    }
    json["dataHoraDeletado"] = base ? dataHora(base->dataHoraDeletado) : Json();
}

void escreverIdDispositivo(Json& json, const QString& idDispositivo) { json["idDispositivo"] = texto(idDispositivo); }

// The reader keeps a reference to the object and the pointer to the name, so both must outlive it.
// An empty key in the failure means that the value itself is not an object.
Leitor::Leitor(const Json& json, const char* contrato) : json_(json), contrato_(contrato) {
    if (!json_.is_object()) falhar("");
}

void Leitor::falhar(const char* key) const {
    throw ContractTypeException(QString::fromLatin1(contrato_), QString::fromLatin1(key));
}

// A key the object lacks, or one read out of the order written, is compared with every key of
// the object: by length first, which tells most of them apart without comparing their text.
const Json* Leitor::valor(const char* key) const {
    const auto& campos = static_cast<const Json::object_t::Container&>(json_.get_ref<const Json::object_t&>());
    const std::string_view procurada(key);
    const std::size_t total = campos.size();
    for (std::size_t passo = 0; passo < total; ++passo) {
        // The search starts at the last hit and wraps once round the object. With 3 keys and the
        // last hit at 2 it visits 2, 0, 1. Both terms are below `total`, so one subtraction is
        // enough.
        std::size_t i = ultimo_ + passo;
        if (i >= total) i -= total;
        if (std::string_view(campos[i].first) == procurada) {
            // The position is remembered even when the value is null, and reading the same key
            // again finds it at the first step. Because this changes state in a const method, one
            // reader must not be shared between threads without a lock.
            ultimo_ = i;
            return campos[i].second.is_null() ? nullptr : &campos[i].second;
        }
    }
    return nullptr;
}

bool Leitor::presente(const char* key) const { return valor(key) != nullptr; }

QString Leitor::texto(const char* key) const {
    const Json* v = valor(key);
    if (!v) return QString();
    if (!v->is_string()) falhar(key);
    return deUtf8(v->get_ref<const std::string&>());
}

QByteArray Leitor::base64(const char* key) const {
    const QString text = texto(key);
    if (text.isNull()) return {};
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Qt's decoder accepts text without its padding, so the length is checked as well: "TQ=="
    // passes and "TQ" fails. An empty text passes and gives no bytes.
    if (!decoded || text.size() % 4 != 0) falhar(key);
    return *decoded;
}

// Refuses an absent or null key, but lets an empty text through.
QString Leitor::textoObrigatorio(const char* key) const {
    if (!presente(key)) falhar(key);
    return texto(key);
}

std::optional<qint64> Leitor::inteiro64(const char* key) const {
    const Json* v = valor(key);
    if (!v) return std::nullopt;
    // Above the signed range the parser keeps the number unsigned.
    if (v->is_number_unsigned() && v->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
        falhar(key);
    // True for signed and unsigned integers alike, so 1.0 is refused here, as is a number too
    // large for 64 bits, which the parser keeps as floating.
    if (!v->is_number_integer()) falhar(key);
    return static_cast<qint64>(v->get<std::int64_t>());
}

qint64 Leitor::inteiro64Obrigatorio(const char* key) const {
    const auto v = inteiro64(key);
    if (!v) falhar(key);
    return *v;
}

std::optional<int> Leitor::inteiro(const char* key) const {
    const auto v = inteiro64(key);
    if (!v) return std::nullopt;
    // Compared while still 64 bits wide, since after the cast a value out of range could no longer
    // be recognised.
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) falhar(key);
    return static_cast<int>(*v);
}

std::optional<int> Leitor::casasDecimais(const char* key) const {
    const auto v = inteiro64(key);
    // An absent value skips the range check and gives none; the obligatory form below turns that
    // into a failure.
    if (v && !LimitesDeResposta::casasDecimais(*v)) falhar(key);
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}

int Leitor::casasDecimaisObrigatorias(const char* key) const {
    const auto v = casasDecimais(key);
    if (!v) falhar(key);
    return *v;
}

int Leitor::inteiroObrigatorio(const char* key) const {
    const auto v = inteiro(key);
    if (!v) falhar(key);
    return *v;
}

std::optional<double> Leitor::numero(const char* key) const {
    const Json* v = valor(key);
    if (!v) return std::nullopt;
    if (!v->is_number_float()) falhar(key);
    return v->get<double>();
}

double Leitor::numeroObrigatorio(const char* key) const {
    const auto v = numero(key);
    if (!v) falhar(key);
    return *v;
}

std::optional<bool> Leitor::flag(const char* key) const {
    const Json* v = valor(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) falhar(key);
    return v->get<bool>();
}

bool Leitor::flagObrigatorio(const char* key) const {
    const auto v = flag(key);
    if (!v) falhar(key);
    return *v;
}

QDateTime Leitor::dataHora(const char* key) const {
    const Json* v = valor(key);
    if (!v) return {};
    if (!v->is_string()) falhar(key);
    const std::string& lido = v->get_ref<const std::string&>();
    // Text that `storedForm` recognises is converted straight from the JSON's bytes, without
    // building a QString. The rest goes to the general parser below, so the quick path must give
    // the same time as the parser does.
    if (const auto lida = DateTimeUtils::storedForm(QByteArrayView(lido.data(), qsizetype(lido.size()))))
        return LocalTimeConverter::ofThisThread().toDateTime(lida->first, lida->second);
    return DateTimeUtils::parseIfNotNull(deUtf8(lido));
}

BaseDtoFields Leitor::base() const {
    // The values are matched to the struct's fields by position, so their order must follow its
    // declaration.
    return BaseDtoFields{texto("id"), dataHora("dataHoraCriado"), dataHora("dataHoraDeletado"),
                         dataHora("dataHoraUltimaAlteracao")};
}

const Json* Leitor::objeto(const char* key) const {
    const Json* v = valor(key);
    if (v && !v->is_object()) falhar(key);
    return v;
}

// The pointers lead into the JSON being read, so they must not be used after it is changed or
// destroyed. One element that is not an object, a null included, fails the entire list.
std::vector<const Json*> Leitor::lista(const char* key) const {
    std::vector<const Json*> elementos;
    const Json* v = valor(key);
    if (!v) return elementos;
    if (!v->is_array()) falhar(key);
    for (const Json& elemento : *v) {
        if (!elemento.is_object()) falhar(key);
        elementos.push_back(&elemento);
    }
    return elementos;
}

std::vector<int> Leitor::inteiros(const char* key) const {
    std::vector<int> elementos;
    const Json* v = valor(key);
    if (!v) return elementos;
    if (!v->is_array()) falhar(key);
    for (const Json& elemento : *v) {
        if (!elemento.is_number_integer() ||
            (elemento.is_number_unsigned() && elemento.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())))
            falhar(key);
        // Large unsigned values were refused above, before this conversion: 18446744073709551615
        // would otherwise become -1 and pass the range check below.
        const std::int64_t n = elemento.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) falhar(key);
        elementos.push_back(static_cast<int>(n));
    }
    return elementos;
}

}  // namespace ContractJson
