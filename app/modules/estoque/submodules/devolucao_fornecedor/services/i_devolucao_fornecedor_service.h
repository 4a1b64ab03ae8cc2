#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "app/modules/estoque/submodules/devolucao_fornecedor/dtos/devolucao_fornecedor_dto.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_nfe_builder.h"
#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"

// A document's files as they are shared, and the title they go under.
struct CompartilhamentoNotaFiscal {
    QStringList arquivos;
    QString titulo;
};

// The one way the returns screens read, write and issue the returns of goods to suppliers.
class IDevolucaoFornecedorService {
public:
    virtual ~IDevolucaoFornecedorService() = default;

    // Refuses a start after the end before reading anything.
    virtual QList<DevolucaoFornecedorSimpleDto> getDevolucoesSimple(const FiltroDevolucoesFornecedor& filtro) const = 0;
    // The live return of that id, whole.
    virtual std::optional<DevolucaoFornecedorDto> getById(const QString& id) const = 0;
    // Inserts a new return or updates a stored one with its lines; answers the stored record.
    virtual DevolucaoFornecedorDto saveOrUpdate(const DevolucaoFornecedorDto& devolucao) = 0;
    // Soft-deletes the return; its lines' deletion gives their stock back.
    virtual void deleteDevolucao(const DevolucaoFornecedorDto& devolucao) = 0;

    // One new line per line of the entry, in its order, from the entry's purchase invoice.
    virtual QList<DevolucaoFornecedorItemDto> importarNF(const EntradaDto& entrada) const = 0;
    // The given line (or a new one) filled from the invoice line the entry line came from; a
    // given line keeps its identity, product and quantity.
    virtual DevolucaoFornecedorItemDto importarItemNF(const std::optional<DevolucaoFornecedorItemDto>& existente,
                                                      const EntradaItemDto& entradaItem, bool outraUF,
                                                      const EntradaDto& entrada) const = 0;
    // Whether the company and the entry's supplier are both in known, different states.
    virtual bool getOutraUF(const EntradaDto& entrada) const = 0;
    // The additional information a return's NF-e gets while it is built automatically.
    virtual QString montarInfCplImportacaoNFDevolucao(const DevolucaoFornecedorDto& devolucao) const = 0;

    // Builds, checks and transmits the return NF-e of a saved return; its stored record, as it
    // stands when SEFAZ's outcome is unknown (`indefinida`).
    virtual NotaFiscalDto emitirNotaFiscalDevolucao(const DevolucaoFornecedorDto& devolucao) = 0;
    // The same for the ICMS-ST reimbursement NF-e.
    virtual NotaFiscalDto emitirNotaFiscalRessarcimento(const DevolucaoFornecedorDto& devolucao,
                                                        const std::optional<ValoresRessarcimentoManual>& manuais) = 0;

    // The stored document of that id, or none.
    virtual std::optional<NotaFiscalDto> buscarNotaFiscal(const QString& id) const = 0;
    // Cancels an authorised document at SEFAZ and answers it as stored; refuses any other with
    // "Somente NF-e na situação Autorizada pode ser cancelada." before anything is sent.
    virtual NotaFiscalDto cancelarNFe(NotaFiscalDto nota) = 0;
    // A document whose outcome is unknown, brought up to date from SEFAZ; none when SEFAZ does
    // not know it, which voids its number and discards it.
    virtual std::optional<NotaFiscalDto> tratarNotaFiscalIndefinida(NotaFiscalDto nota) = 0;
    // The DANFE and XML of an authorised document packed in one zip under "NF-e Devolução " and
    // its key (a key only when it is 44 letters or digits), ready for the share step.
    virtual CompartilhamentoNotaFiscal arquivosCompartilhamento(const NotaFiscalDto& nota) const = 0;
};
