#include "app/modules/auditoria/auditoria_colunas_sigilosas.h"

#include <QHash>

namespace {

const QHash<QString, QStringList>& auditoriaColunasSigilosasPorTabela() {
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("app_config"), {QStringLiteral("senha_operador_logado"), QStringLiteral("token_api")}},
        {QStringLiteral("operador"), {QStringLiteral("senha")}},
        {QStringLiteral("login"), {QStringLiteral("senha")}},
        {QStringLiteral("config_nfe"),
         {QStringLiteral("senha"), QStringLiteral("certificado_digital_arquivo"), QStringLiteral("csc")}},
        {QStringLiteral("config_dorvak"), {QStringLiteral("token")}},
        {QStringLiteral("config_conta_digital"), {QStringLiteral("token")}},
        {QStringLiteral("config_ifood"), {QStringLiteral("access_token"), QStringLiteral("refresh_token")}},
        {QStringLiteral("config_rovix"), {QStringLiteral("api_key_google_maps")}},
        {QStringLiteral("config_whatsapp"), {QStringLiteral("token")}},
        {QStringLiteral("busca_preco_config"), {QStringLiteral("senha")}},
        {QStringLiteral("config_pesagem_automatica"), {QStringLiteral("senha")}},
    };
    return table;
}

}  // namespace

QStringList AuditoriaColunasSigilosas::colunas(const QString& table) {
    return auditoriaColunasSigilosasPorTabela().value(table);
}

bool AuditoriaColunasSigilosas::isSigilosa(const QString& table, const QString& column) {
    return colunas(table).contains(column);
}
