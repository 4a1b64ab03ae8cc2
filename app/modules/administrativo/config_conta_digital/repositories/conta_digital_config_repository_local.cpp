/*
 * Maps the account's settings between the record and its table, and refuses an enabled account
 * without a token. The payment methods have no table of their own: each channel's list is stored
 * as a JSON array of numbers in a text column, which keeps the order of the list. Reading is
 * tolerant, so a damaged or unknown value falls back or is dropped where the type allows it. The
 * column names in create(), fromMap() and toMap() have to stay in step.
 */
#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"

#include <nlohmann/json.hpp>

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace conta_digital_config_repository_local {

// The numbers of a stored list; what is not an array of integers reads as none.
QList<int> numeros(const QString& json) {
    QList<int> valores;
    // With exceptions turned off, a text that cannot be parsed, the empty one included, gives a
    // discarded value, which is not an array. In a list such as [1, "x", 2.5, 3] only 1 and 3 are
    // kept.
    const nlohmann::json lista = nlohmann::json::parse(json.toStdString(), nullptr, false);
    if (!lista.is_array()) return valores;
    for (const auto& valor : lista)
        if (valor.is_number_integer()) valores << valor.get<int>();
    return valores;
}

// Writes a list as a JSON array, using the given function to turn each method into its number. An
// empty list becomes "[]", not null, which the NOT NULL list columns depend on.
template <typename E, typename F>
QString lista(const QList<E>& formas, F numero) {
    nlohmann::json array = nlohmann::json::array();
    for (const E forma : formas) array.push_back(numero(forma));
    return QString::fromStdString(array.dump());
}

}  // namespace conta_digital_config_repository_local

// The token and the four lists are NOT NULL without a default, so an insert must supply them, as
// toMap() does. The holder's columns may be null because a record need not name a holder.
void ContaDigitalConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_conta_digital (
        id_config_conta_digital TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado INTEGER NOT NULL DEFAULT 0,
        token TEXT NOT NULL,
        habilitado_pix_pdv INTEGER NOT NULL DEFAULT 0,
        chave_pix TEXT,
        nome_titular TEXT,
        cpf_titular TEXT,
        razao_social_titular TEXT,
        cnpj_titular TEXT,
        tipo_titular INTEGER,
        catalogo_formas_pagamento TEXT NOT NULL,
        entregador_formas_pagamento TEXT NOT NULL,
        caixa_formas_pagamento TEXT NOT NULL,
        autoatendimento_formas_pagamento TEXT NOT NULL,
        tipo_chave INTEGER NOT NULL DEFAULT 0
    );)sql"));
}

ContaDigitalConfigDto ContaDigitalConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    using conta_digital_config_repository_local::numeros;
    ContaDigitalConfigDto dto;
    dto.base = baseFromMap(row);
    dto.habilitado = flag(row, QStringLiteral("habilitado"));
    dto.token = text(row, QStringLiteral("token"));
    // A missing token is turned into an empty, non-null string, the same form a new record starts
    // with.
    if (dto.token.isNull()) dto.token = QStringLiteral("");
    dto.habilitadoPixPdv = flag(row, QStringLiteral("habilitado_pix_pdv"));
    dto.chavePix = text(row, QStringLiteral("chave_pix"));
    dto.nomeTitular = text(row, QStringLiteral("nome_titular"));
    dto.cpfTitular = text(row, QStringLiteral("cpf_titular"));
    dto.razaoSocialTitular = text(row, QStringLiteral("razao_social_titular"));
    dto.cnpjTitular = text(row, QStringLiteral("cnpj_titular"));
    const std::optional<qint64> tipoTitular = integer(row, QStringLiteral("tipo_titular"));
    // Anything but 0 or 1 reads as no holder type: a stored 2 gives an empty optional instead of
    // an invalid enum value.
    dto.tipoTitular = EnumPixPdvTitularExtension::getByValue(tipoTitular ? std::optional<int>(int(*tipoTitular)) : std::nullopt);
    // Both a missing number and an unknown one end in a valid key type, since this field is not
    // optional.
    dto.tipoChave = EnumTipoChaveExtension::getByValue(int(integer(row, QStringLiteral("tipo_chave")).value_or(0)))
                        .value_or(EnumTipoChave::cpfOuCnpj);
    for (const int codigo : numeros(text(row, QStringLiteral("catalogo_formas_pagamento"))))
        dto.catalogoFormasPagamento << EnumCatalogoFormaPagamentoExtension::getByCodigo(codigo);
    for (const int valor : numeros(text(row, QStringLiteral("entregador_formas_pagamento"))))
        dto.entregadorFormasPagamento << EnumEntregadorFormasPagamentoEntregaExtension::getByValue(valor);
    // For the counter and the kiosk the lookup returns an optional, so a number with no known
    // method is skipped and the rest of the list is kept.
    for (const int valor : numeros(text(row, QStringLiteral("caixa_formas_pagamento"))))
        if (const auto forma = EnumFormaPagamentoExtension::getByValue(valor)) dto.caixaFormasPagamento << *forma;
    for (const int valor : numeros(text(row, QStringLiteral("autoatendimento_formas_pagamento"))))
        if (const auto forma = EnumFormaPagamentoExtension::getByValue(valor)) dto.autoatendimentoFormasPagamento << *forma;
    return dto;
}

ColumnMap ContaDigitalConfigRepositoryLocal::toMap(const ContaDigitalConfigDto& record) const {
    using namespace ColumnValues;
    using conta_digital_config_repository_local::lista;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("habilitado"), fromFlag(record.habilitado));
    // A null QString would be bound as SQL NULL, which the token's column rejects, so it is
    // written as empty text.
    map.insert(QStringLiteral("token"), record.token.isNull() ? QStringLiteral("") : record.token);
    map.insert(QStringLiteral("habilitado_pix_pdv"), fromFlag(record.habilitadoPixPdv));
    map.insert(QStringLiteral("chave_pix"), fromText(record.chavePix));
    map.insert(QStringLiteral("nome_titular"), fromText(record.nomeTitular));
    map.insert(QStringLiteral("cpf_titular"), fromText(record.cpfTitular));
    map.insert(QStringLiteral("razao_social_titular"), fromText(record.razaoSocialTitular));
    map.insert(QStringLiteral("cnpj_titular"), fromText(record.cnpjTitular));
    // An absent holder type is written as NULL and not as 0, because 0 is the value of "empresa".
    map.insert(QStringLiteral("tipo_titular"), record.tipoTitular ? QVariant(int(*record.tipoTitular)) : QVariant());
    map.insert(QStringLiteral("tipo_chave"), int(record.tipoChave));
    // The catalogue and driver lists use the numbers given by their enum extensions, while the
    // counter and kiosk lists store the enum's integer value. fromMap() must reverse each with the
    // matching lookup, or stored methods would change meaning.
    map.insert(QStringLiteral("catalogo_formas_pagamento"),
               lista(record.catalogoFormasPagamento, EnumCatalogoFormaPagamentoExtension::codigo));
    map.insert(QStringLiteral("entregador_formas_pagamento"),
               lista(record.entregadorFormasPagamento, EnumEntregadorFormasPagamentoEntregaExtension::value));
    const auto valor = [](EnumFormaPagamento forma) { return static_cast<int>(forma); };
    map.insert(QStringLiteral("caixa_formas_pagamento"), lista(record.caixaFormasPagamento, valor));
    map.insert(QStringLiteral("autoatendimento_formas_pagamento"), lista(record.autoatendimentoFormasPagamento, valor));
    return map;
}

// Refuses an enabled account whose token is empty or only spaces. An account that is off may be
// stored without a token, which is its state before the first activation.
void ContaDigitalConfigRepositoryLocal::validate(const ContaDigitalConfigDto& record, bool) const {
    if (record.habilitado && record.token.trimmed().isEmpty())
        throw AppException(QStringLiteral("Código de autorização não informado"));
}
