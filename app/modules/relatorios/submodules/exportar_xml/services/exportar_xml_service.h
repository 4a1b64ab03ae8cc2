#pragma once

#include <QDate>
#include <QList>
#include <functional>
#include <memory>

#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/nota_fiscal_inutilizacao/repositories/nota_fiscal_inutilizacao_repository_local.h"
#include "app/modules/relatorios/submodules/exportar_xml/dtos/exportar_xml_response.h"

// The accountant's archive of a period: the processed XML of every NF-e and NFC-e the company
// issued (authorised, denied, cancelled with its cancellation event) and of every range of
// numbers it voided, sorted into folders by situation and model. Each file is the stored bytes
// as sent and as SEFAZ answered, cut out and put together, never parsed and written again.
// Synchronous: the screen runs it on a worker.
class ExportarXmlService {
public:
    ExportarXmlService(std::shared_ptr<const NotaFiscalRepositoryLocal> notas,
                       std::shared_ptr<const NotaFiscalInutilizacaoRepositoryLocal> inutilizacoes);

    // The archive "Documentos_fiscais_de_<dd-MM-yyyy>_a_<dd-MM-yyyy>.zip" in the temporary
    // folder (replacing one of that name), of the days `inicio` to `fim`, both whole, the last
    // to its last millisecond. A document or range that cannot be written is left out and
    // named in a failure line. Fails with "Nenhuma nota fiscal encontrada neste período." when
    // the period holds neither.
    ExportarXmlResponse createZipFileExportarXml(const QDate& inicio, const QDate& fim) const;

    // The live authorised, denied and cancelled documents issued in the period, those whose
    // XML is not on this device too (each becomes a failure line), one at a time in the
    // table's order, through `leitura`: a month of them, XML and all, is never held at once.
    void forEachNotaFiscalPeriodo(const QDateTime& inicio, const QDateTime& fim, DatabaseExecutor& leitura,
                                  const std::function<void(const NotaFiscalDto&)>& nota) const;
    QList<NotaFiscalInutilizacaoDto> getNotaFiscalInutilizacaoPeriodo(const QDateTime& inicio, const QDateTime& fim,
                                                                      DatabaseExecutor& leitura) const;

    // "Documentos_fiscais_de_01-02-2024_a_29-02-2024".
    static QString nomeArquivo(const QDate& inicio, const QDate& fim);

private:
    std::shared_ptr<const NotaFiscalRepositoryLocal> notas_;
    std::shared_ptr<const NotaFiscalInutilizacaoRepositoryLocal> inutilizacoes_;
};
