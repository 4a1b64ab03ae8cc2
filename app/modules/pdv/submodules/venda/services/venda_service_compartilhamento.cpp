/*
 * Gathers the files that document a sale and hands them to the share dialog, or reprints the
 * sale's fiscal document. Both sharing methods go through generateFiles, which adds the PDF
 * receipts the sale calls for to any fiscal files already collected, and then through shareFiles.
 * Receipts are built by d_.comprovantesPdf and renamed with the sale's date; more than three files
 * become one zip. Reprinting is separate: it loads the stored document and sends it to the receipt
 * printer.
 */
#include "app/modules/pdv/submodules/venda/services/venda_service.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/zip_utils.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/safe_file_name.h"

namespace venda_compartilhamento_detalhe {

// "dd-MM-yyyy HH-mm-ss" of the sale's creation, now for a sale not stored yet.
QString dataDosArquivosDaVenda(const VendaDto& venda) {
    // A sale without a base, or whose base has no creation time, takes the current time; base is
    // tested first because the date is read through it.
    const QDateTime criada =
        venda.base && !venda.base->dataHoraCriado.isNull() ? venda.base->dataHoraCriado : Clock::current().now();
    return criada.toLocalTime().toString(QStringLiteral("dd-MM-yyyy HH-mm-ss"));
}

// Gives a receipt its shared name in the folder its builder wrote it to.
QString renomearComprovanteDaVenda(const QString& arquivo, const QString& nome) {
    // The target stays in the source's own folder, so the rename does not have to move the file
    // between volumes.
    const QString destino = QFileInfo(arquivo).dir().filePath(SafeFileName::of(nome));
    // When the file already has the wanted name, the remove below would delete the receipt itself,
    // so it is returned as it is.
    if (QFileInfo(destino) == QFileInfo(arquivo)) return arquivo;
    // QFile::rename does not overwrite, so a file left by an earlier share of the same sale has to
    // go first. If it cannot be removed, the rename fails and the error below is thrown.
    QFile::remove(destino);
    if (!QFile::rename(arquivo, destino))
        throw AppException(QStringLiteral("Não foi possível preparar os comprovantes para compartilhar."));
    return destino;
}

// Called at the point where a receipt is due, so a sale that needs none can be shared without a
// PDF builder. The reference is valid as long as the shared pointer passed in keeps its object.
IComprovantesPdfVenda& comprovantesPdfExigidos(const std::shared_ptr<IComprovantesPdfVenda>& comprovantes) {
    if (!comprovantes)
        throw AppException(
            QStringLiteral("Os comprovantes em PDF não estão disponíveis nesta versão do aplicativo."));
    return *comprovantes;
}

}  // namespace venda_compartilhamento_detalhe

// A sale with a fiscal document starts from that document's files; any other starts from an empty
// list and gets its receipts alone.
std::optional<SharePluginResponse> VendaService::compartilharNFCeOuRecebimento(
    const VendaDto& venda, const DadosEmpresaDto& empresa, const QList<ContaPagarReceberDto>& contas) {
    QStringList arquivos;
    if (!venda.idNotaFiscal.isEmpty()) {
        const QString observacao = venda.observacao;
        arquivos << d_.notaFiscalService->gerarArquivosDanfe(venda.idNotaFiscal, observacao, venda.numeroAtendimento).files();
        // Looks in the opposite direction: it finds the document that names this sale's document
        // as its reference, such as an NF-e issued from the sale's NFC-e.
        const std::optional<NotaFiscalDto> referenciada =
            d_.notaFiscalService->getByIdNotaFiscalReferenciada(venda.idNotaFiscal);
        // The id needed below is held in base, so a document without it is left out.
        if (referenciada && referenciada->base)
            arquivos << d_.notaFiscalService->gerarArquivosDanfe(referenciada->base->id, observacao, venda.numeroAtendimento)
                            .files();
    }
    return shareFiles(generateFiles(venda, empresa, contas, arquivos), venda);
}

std::optional<SharePluginResponse> VendaService::compartilharVendaNaoFiscal(const DadosEmpresaDto& empresa,
                                                                           const QList<ContaPagarReceberDto>& contas,
                                                                           const VendaDto& venda) {
    // Starts from no fiscal files, so the result holds receipts only. A sale that calls for none
    // is refused here, before any dialog is opened.
    const QStringList arquivos = generateFiles(venda, empresa, contas, {});
    if (arquivos.isEmpty()) throw AppException(QStringLiteral("Não há comprovantes para serem compartilhados."));
    return shareFiles(arquivos, venda);
}

// Keeps a fixed order: the files passed in, the conference or non-fiscal receipt, the receipt of
// payments, the returns and the payment booklet. Each part has its own condition, so one sale may
// give several files or none.
QStringList VendaService::generateFiles(const VendaDto& venda, const DadosEmpresaDto& empresa,
                                        const QList<ContaPagarReceberDto>& contas, const QStringList& arquivos) {
    using namespace venda_compartilhamento_detalhe;
    QStringList resultado = arquivos;
    // Taken once, so all the receipts of one call carry the same time even when it falls back to
    // the present.
    const QString data = dataDosArquivosDaVenda(venda);
    const auto acrescentar = [&](const QString& arquivo, const QString& nome) {
        // Gives names such as "Recebimento 05-03-2026 14-07-09.pdf".
        resultado << renomearComprovanteDaVenda(arquivo, nome + data + QStringLiteral(".pdf"));
    };
    // A fiscal document stands in place of the conference and non-fiscal receipts; the receipts
    // further down do not depend on it.
    if (venda.idNotaFiscal.isEmpty()) {
        // A delivery gets its conference receipt even when possuiConteudoParaComprovante would be
        // false; that test applies to the other kinds of sale.
        if (venda.tipoVenda == EnumTipoVenda::delivery) {
            const std::optional<ConfigComprovantesDto> config =
                d_.configComprovantes ? d_.configComprovantes->get() : std::nullopt;
            acrescentar(comprovantesPdfExigidos(d_.comprovantesPdf)
                            .conferencia(venda, empresa, config ? config->observacaoConferencia : QString()),
                        QStringLiteral("Conferencia "));
        } else if (venda.possuiConteudoParaComprovante()) {
            acrescentar(comprovantesPdfExigidos(d_.comprovantesPdf).naoFiscalVenda(venda, empresa),
                        QStringLiteral("Comprovante nao fiscal "));
        }
    }
    if (!venda.recebimentosPagamentos.isEmpty())
        acrescentar(comprovantesPdfExigidos(d_.comprovantesPdf).recebimento(venda, empresa), QStringLiteral("Recebimento "));
    // A return marked as deleted does not count, so a sale whose returns are all deleted gets no
    // returns receipt.
    const bool devolvido = std::any_of(venda.itensDevolvidos.cbegin(), venda.itensDevolvidos.cend(),
                                       [](const VendaItemDevolvidoDto& item) { return !item.base.isDeleted(); });
    if (devolvido)
        acrescentar(comprovantesPdfExigidos(d_.comprovantesPdf).devolucao(venda, empresa), QStringLiteral("Devolucao "));
    if (!contas.isEmpty())
        acrescentar(comprovantesPdfExigidos(d_.comprovantesPdf).carnePagamento(venda, empresa, contas),
                    QStringLiteral("Carne "));
    // Counts the fiscal files too: two documents with a PDF and an XML each make four, so one zip
    // goes. Three files are still shared one by one.
    if (resultado.size() > 3)
        resultado = QStringList{ZipUtils::create(QStringLiteral("Negociação ") + venda.codigoVendaDisplay(), resultado)};
    return resultado;
}

std::optional<SharePluginResponse> VendaService::shareFiles(const QStringList& arquivos, const VendaDto& venda) {
    const QString assunto = QStringLiteral("Negociação ") + venda.codigoVendaDisplay();
    // A function supplied in the dependencies replaces the dialog completely and gets the same
    // files and subject.
    if (d_.compartilhar) return d_.compartilhar(arquivos, assunto);
    // The share dialog belongs to the interface's thread; this service runs on a worker.
    std::optional<SharePluginResponse> resposta;
    // The coroutine writes to resposta and reads the arguments by reference, so this depends on
    // the call coming back only after the coroutine has ended.
    OffUiThread::awaitOnThreadOf(QCoreApplication::instance(), [&]() -> QCoro::Task<> {
        resposta = co_await SharePlugin::instance().askAndShare(arquivos, assunto);
    });
    return resposta;
}

// The document is checked before the printer, so a sale without one gets that error even where no
// printer is configured.
void VendaService::reimprimirVenda(const VendaDto& venda) {
    const std::optional<ConfigComprovantesDto> config = d_.configComprovantes ? d_.configComprovantes->get() : std::nullopt;
    // No id and an id that finds nothing both leave nota empty and end in the same error.
    const std::optional<NotaFiscalDto> nota =
        venda.idNotaFiscal.isEmpty() ? std::nullopt : d_.notaFiscalService->getById(venda.idNotaFiscal);
    if (!nota) throw AppException(QStringLiteral("Nota fiscal não encontrada."));
    if (!d_.comprovanteService) throw PrinterNotConfiguredException();
    // The logo is printed only when a configuration exists and enables it.
    d_.comprovanteService->imprimirDANFE(*nota, config && config->habilitadoLogoEmpresa, venda.numeroAtendimento,
                                         venda.observacao);
}
