#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"

// The documents still waiting for SEFAZ and what can be done to them. Operations that reach
// SEFAZ change the given record in place (and store it) before they answer or fail, so a
// caller that catches a failure still holds what was stored.
class INotaFiscalPendenteService {
public:
    virtual ~INotaFiscalPendenteService() = default;

    // Live pending documents, not sent or undetermined; every absent argument widens the
    // search. The period is on the time the record was first stored.
    virtual QList<NotaFiscalDto> carregarNotasPendentes(const std::optional<QString>& idDispositivo,
                                                        const QDateTime& fim, const QDateTime& inicio,
                                                        std::optional<bool> arquivada,
                                                        std::optional<qint64> serie) const = 0;
    virtual NotaFiscalDto transmitirNotaFiscal(NotaFiscalDto& nota) = 0;
    virtual NotaFiscalDto atualizarSituacaoBySefaz(NotaFiscalDto& nota) = 0;
    // None when SEFAZ never had the document: its number was voided and the row deleted.
    virtual std::optional<NotaFiscalDto> tratarNotaFiscalIndefinida(NotaFiscalDto& nota) = 0;
    virtual NotaFiscalDto arquivarNotaFiscal(NotaFiscalDto& nota) = 0;
    virtual NotaFiscalDto desarquivarNotaFiscal(NotaFiscalDto& nota) = 0;
    virtual std::optional<NotaFiscalDto> getById(const QString& id) const = 0;
    // Refuses a record that was never stored with "Nota fiscal não está salva.".
    virtual void update(NotaFiscalDto& nota) = 0;
};
