#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/shared/dtos/base_dto_fields.h"

// The encodings every sync contract shares: texts and absent values as null, floating
// fields always in floating form (3.0), date-times as local ISO-8601 text with milliseconds
// and no zone; readers that take each key only in its own JSON type.
namespace ContractJson {

using Json = nlohmann::ordered_json;

Json texto(const QString& value);
Json inteiro(std::optional<int> value);
// Ids and counters that can pass 2^31 (NSU values, protocol numbers, feed and order ids).
Json inteiro64(std::optional<qint64> value);
Json numero(std::optional<double> value);
Json flag(std::optional<bool> value);
// Converted to local time first.
Json dataHora(const QDateTime& value);
// As the time is held (a UTC time keeps its "Z"), without converting it.
Json dataHoraComoEsta(const QDateTime& value);

// A new object with room for `campos` keys, so that it is not moved while it grows.
Json objeto(std::size_t campos);
// Writes at the object's end a key it does not hold yet, without searching for it first: an
// object of many keys is otherwise searched once per key written. Never for a key already there.
void anexar(Json& objeto, const char* chave, Json valor);

// "id", "dataHoraCriado", "dataHoraDeletado", then "idDispositivo". The sale's contracts
// write the clock's current time as creation time when the record has none. While a
// `SemIdentidade` lives on the thread, only "dataHoraDeletado" is written.
void escreverBase(Json& json, const std::optional<BaseDtoFields>& base, bool criadoAgoraQuandoAusente);
void escreverIdDispositivo(Json& json, const QString& idDispositivo);

// While one lives on this thread, the contracts leave out every record's id and creation
// time: what differs between two copies of the same content. A fingerprint of the content
// then neither converts nor removes them.
class SemIdentidade {
public:
    SemIdentidade();
    ~SemIdentidade();
    SemIdentidade(const SemIdentidade&) = delete;
    SemIdentidade& operator=(const SemIdentidade&) = delete;

private:
    bool anterior_;
};

// A reader of one contract's object; its failures name the contract and the key.
class Leitor {
public:
    Leitor(const Json& json, const char* contrato);

    bool presente(const char* key) const;
    QString texto(const char* key) const;
    QString textoObrigatorio(const char* key) const;
    // Only a JSON integer within the field's range: a larger one fails instead of wrapping
    // (4294967298 never reads as 2), as a floating number or a text does.
    std::optional<int> inteiro(const char* key) const;
    int inteiroObrigatorio(const char* key) const;
    // A unit's decimal places: only an integer from 0 to 6; another fails as a value of another
    // type does, so the formatters are never asked for billions of decimals.
    std::optional<int> casasDecimais(const char* key) const;
    int casasDecimaisObrigatorias(const char* key) const;
    std::optional<qint64> inteiro64(const char* key) const;
    qint64 inteiro64Obrigatorio(const char* key) const;
    // Only a JSON number in floating form: an integral number fails, as text does.
    std::optional<double> numero(const char* key) const;
    double numeroObrigatorio(const char* key) const;
    std::optional<bool> flag(const char* key) const;
    bool flagObrigatorio(const char* key) const;
    // Blank or absent gives no time. The server writes microseconds; the time keeps the
    // milliseconds, as every stored time does. Text that is no ISO-8601 time fails with a
    // FormatException.
    QDateTime dataHora(const char* key) const;
    // The bytes of standard Base64 text; absent or null gives none, other text fails.
    QByteArray base64(const char* key) const;
    // "id", "dataHoraCriado", "dataHoraDeletado" and "dataHoraUltimaAlteracao".
    BaseDtoFields base() const;
    // The nested object, or null when absent or null; anything but an object fails.
    const Json* objeto(const char* key) const;
    // The elements of a list, each an object; absent or null gives none.
    std::vector<const Json*> lista(const char* key) const;
    // The elements of a list, each an integer within an int's range; absent or null gives none.
    std::vector<int> inteiros(const char* key) const;

    [[noreturn]] void falhar(const char* key) const;

private:
    const Json* valor(const char* key) const;

    const Json& json_;
    // Named as text only when a read fails.
    const char* contrato_;
    // Where the last key read was found: contracts read their keys in about the order they
    // wrote them, so the next one is searched for from there.
    mutable std::size_t ultimo_ = 0;
};

// Enumeration members as the JSON list of their codes, in the list's order.
template <typename E, typename F>
Json codigos(const QList<E>& membros, F codigo) {
    Json lista = Json::array();
    for (const E& membro : membros) lista.push_back(codigo(membro));
    return lista;
}

// The members whose codes the list under `key` holds, each looked up with `membro`, which fails
// on a code no member has; absent or null gives none.
template <typename E, typename F>
QList<E> membros(const Leitor& leitor, const char* key, F membro) {
    QList<E> lista;
    for (const int codigo : leitor.inteiros(key)) lista.append(membro(codigo));
    return lista;
}

}  // namespace ContractJson
