/*
 * Declares the service that joins the local repository, used for reading and for storing the
 * archived mark, with the fiscal service that talks to SEFAZ, behind the interface the stores
 * depend on.
 */
#pragma once

#include <memory>

#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/nota_fiscal_pendente/services/i_nota_fiscal_pendente_service.h"

// Hands the exchanges with SEFAZ to the fiscal service; the archived mark is the one column
// this feature writes itself.
class NotaFiscalPendenteService : public INotaFiscalPendenteService {
public:
    // Ownership of both collaborators is shared, so they live at least as long as this service.
    NotaFiscalPendenteService(std::shared_ptr<NotaFiscalRepositoryLocal> repository,
                              std::shared_ptr<NotaFiscalService> notaFiscalService);

    // The end of the period comes before the start; both are QDateTime, so swapping them compiles
    // without complaint.
    QList<NotaFiscalDto> carregarNotasPendentes(const std::optional<QString>& idDispositivo, const QDateTime& fim,
                                                const QDateTime& inicio, std::optional<bool> arquivada,
                                                std::optional<qint64> serie) const override;
    NotaFiscalDto transmitirNotaFiscal(NotaFiscalDto& nota) override;
    NotaFiscalDto atualizarSituacaoBySefaz(NotaFiscalDto& nota) override;
    std::optional<NotaFiscalDto> tratarNotaFiscalIndefinida(NotaFiscalDto& nota) override;
    NotaFiscalDto arquivarNotaFiscal(NotaFiscalDto& nota) override;
    NotaFiscalDto desarquivarNotaFiscal(NotaFiscalDto& nota) override;
    std::optional<NotaFiscalDto> getById(const QString& id) const override;
    void update(NotaFiscalDto& nota) override;

private:
    // Common path of arquivarNotaFiscal and desarquivarNotaFiscal; it goes through update and
    // therefore keeps its refusal of records never stored.
    NotaFiscalDto marcarArquivada(NotaFiscalDto& nota, bool arquivada);

    std::shared_ptr<NotaFiscalRepositoryLocal> repository_;
    std::shared_ptr<NotaFiscalService> notaFiscalService_;
};
