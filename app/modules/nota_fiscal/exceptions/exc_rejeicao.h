#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "pkg_utils/exceptions/app_exception.h"

// SEFAZ refused a document or an event. Carries the batch that was sent (for "COMPARTILHAR XML")
// and SEFAZ's status code, which callers test.
class ExcRejeicao : public AppException {
public:
    ExcRejeicao(QString mensagem, QByteArray xml = {}, std::optional<QString> codigo = std::nullopt)
        : AppException(std::move(mensagem)), xml_(std::move(xml)), codigo_(std::move(codigo)) {}

    const QString& mensagem() const { return message(); }
    const QByteArray& xml() const { return xml_; }
    const std::optional<QString>& codigo() const { return codigo_; }

    // Refusals after which an NFC-e may be issued offline instead.
    static bool podeEmitirOfflineByCodigo(const std::optional<QString>& codigo) {
        // SEFAZ's service stopped: the other codes refuse the document's data, which contingency
        // would only send again later to the same refusal.
        static const QStringList codigos = {"108", "109"};
        return codigo && codigos.contains(*codigo);
    }

private:
    QByteArray xml_;
    std::optional<QString> codigo_;
};
