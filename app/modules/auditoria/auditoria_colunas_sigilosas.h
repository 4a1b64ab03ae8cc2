#pragma once

#include <QString>
#include <QStringList>

// The columns whose values never go into the audit trail: passwords, the remembered
// password, certificate files and passwords, CSC, tokens and API keys. Every table that
// gains such a column adds it here; the audit triggers read only this list.
namespace AuditoriaColunasSigilosas {

QStringList colunas(const QString& table);
bool isSigilosa(const QString& table, const QString& column);

}  // namespace AuditoriaColunasSigilosas
