#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/nota_fiscal/dtos/dados_envio_nota_fiscal.h"

// How the fiscal documents' exchanges with SEFAZ travel: each XML as its UTF-8 text and the
// protocol number as decimal text, null when absent.
namespace DadosEnvioJson {

inline ContractJson::Json xml(const QByteArray& bytes) {
    return bytes.isEmpty() ? ContractJson::Json() : ContractJson::texto(QString::fromUtf8(bytes));
}
inline ContractJson::Json protocolo(std::optional<qint64> numero) {
    return numero ? ContractJson::texto(QString::number(*numero)) : ContractJson::Json();
}
inline QByteArray lerXml(const ContractJson::Leitor& l, const char* chave) { return l.texto(chave).toUtf8(); }
// A protocol text that is no integer fails the read; with `textoNullAusente` the text "null"
// reads as no protocol, as the fiscal documents' older copies wrote it.
inline std::optional<qint64> lerProtocolo(const ContractJson::Leitor& l, const char* chave, bool textoNullAusente) {
    const QString texto = l.texto(chave);
    if (texto.isNull() || (textoNullAusente && texto == QLatin1String("null"))) return std::nullopt;
    bool ok = false;
    const qint64 numero = texto.toLongLong(&ok);
    if (!ok) l.falhar(chave);
    return numero;
}

}  // namespace DadosEnvioJson
