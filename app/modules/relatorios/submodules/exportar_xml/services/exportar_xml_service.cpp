#include "app/modules/relatorios/submodules/exportar_xml/services/exportar_xml_service.h"

#include <QDebug>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <array>

#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/nota_fiscal_inutilizacao/services/nota_fiscal_inutilizacao_service.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/utils/zip_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/safe_file_name.h"

namespace exportar_xml_service {

// The archive's top folders, in the order they are written.
enum Pasta { autorizados, denegados, cancelados, inutilizados };
constexpr int kPastas = 4;

QString nomePasta(int pasta) {
    switch (pasta) {
    case autorizados: return QStringLiteral("DocumentosAutorizados");
    case denegados: return QStringLiteral("DocumentosDenegados");
    case cancelados: return QStringLiteral("DocumentosCancelados");
    default: return QStringLiteral("DocumentosInutilizados");
    }
}

// "NFe" or "NFCe".
QString nomeModelo(EnumModelo modelo) { return EnumModeloHelper::descricao(modelo).remove(u'-'); }

// A document's file name: its key when it is one, otherwise its model, series and number.
QString nomeNota(const NotaFiscalDto& nota, const QString& sufixo) {
    const QString reserva = QStringLiteral("%1_%2_%3").arg(nomeModelo(nota.modelo)).arg(nota.serie).arg(nota.numero);
    return SafeFileName::ofChaveAcesso(nota.chaveAcesso, reserva) + sufixo + QStringLiteral(".xml");
}

// What a failure line says of a failure: the operator's text; a developer's stays in the log.
QString textoDaFalha(const std::exception& e) {
    if (const auto* app = dynamic_cast<const AppException*>(&e)) return app->text();
    qWarning().noquote() << "Exportação de XML:" << AppException::logTextOf(e);
    return QStringLiteral("Não foi possível gerar o XML.");
}

// A model's folder inside a top folder: "DocumentosAutorizados/NFCe".
QString pastaDoModelo(int pasta, EnumModelo modelo) { return nomePasta(pasta) + u'/' + nomeModelo(modelo); }

// A model's files of one top folder, in the order they were made, named inside their folder.
struct Grupo {
    QList<ZipUtils::EntradaZip> arquivos;
};

// The archive's file names taken so far. A second document of a name taken (one key stored
// twice, or two without a key of one series and number) would replace the first one's file in
// the accountant's archive: it is refused with its failure line instead.
class NomesNoZip {
public:
    // Names a document's files inside their folder and takes the names; when one of them is
    // already taken none is, and the failure line's text comes back (otherwise a null text).
    QString ocupar(QList<ZipUtils::EntradaZip>& arquivos, int pasta, EnumModelo modelo) {
        const QString prefixo = pastaDoModelo(pasta, modelo) + u'/';
        for (ZipUtils::EntradaZip& arquivo : arquivos) arquivo.nome = prefixo + SafeFileName::of(arquivo.nome);
        for (const ZipUtils::EntradaZip& arquivo : arquivos)
            if (tomados_.contains(arquivo.nome))
                return QStringLiteral("Outro documento deste período já tem o arquivo %1.").arg(arquivo.nome);
        for (const ZipUtils::EntradaZip& arquivo : arquivos) tomados_.insert(arquivo.nome);
        return {};
    }

private:
    QSet<QString> tomados_;
};

// One document's files and their folder, or why it has none.
struct Feitos {
    int pasta = autorizados;
    QList<ZipUtils::EntradaZip> arquivos;
    QString falha;
};

Feitos arquivosDaNota(const NotaFiscalDto& nota) {
    Feitos f;
    try {
        if (nota.autorizacao.xmlEnviado.isEmpty() || nota.autorizacao.xmlRetornado.isEmpty())
            throw AppException(QStringLiteral("O XML desta nota fiscal não está neste dispositivo."));
        // Both files of a cancelled document are made before either goes in.
        const QByteArray nfeProc = NotaFiscalService::gerarNfeProc(nota);
        if (nota.situacao == EnumSituacaoNotaFiscal::cancelada) {
            f.pasta = cancelados;
            f.arquivos << ZipUtils::EntradaZip{nomeNota(nota, QStringLiteral("-can")),
                                               NotaFiscalService::gerarProcEventoCancelamento(nota)};
        } else if (nota.situacao == EnumSituacaoNotaFiscal::denegada) {
            f.pasta = denegados;
        }
        f.arquivos << ZipUtils::EntradaZip{nomeNota(nota, QString()), nfeProc};
    } catch (const std::exception& e) {
        f.arquivos.clear();
        f.falha = textoDaFalha(e);
    }
    return f;
}

}  // namespace exportar_xml_service

ExportarXmlService::ExportarXmlService(std::shared_ptr<const NotaFiscalRepositoryLocal> notas,
                                       std::shared_ptr<const NotaFiscalInutilizacaoRepositoryLocal> inutilizacoes)
    : notas_(std::move(notas)), inutilizacoes_(std::move(inutilizacoes)) {}

QString ExportarXmlService::nomeArquivo(const QDate& inicio, const QDate& fim) {
    const QString formato = QStringLiteral("dd-MM-yyyy");
    return QStringLiteral("Documentos_fiscais_de_") + inicio.toString(formato) + QStringLiteral("_a_") + fim.toString(formato);
}

QList<NotaFiscalDto> ExportarXmlService::getNotaFiscalPeriodo(const QDateTime& inicio, const QDateTime& fim) const {
    NotaFiscalRepositoryLocal::FiltroNotas filtro;
    filtro.inicio = inicio;
    filtro.fim = fim;
    filtro.situacoes = {EnumSituacaoNotaFiscal::autorizada, EnumSituacaoNotaFiscal::cancelada, EnumSituacaoNotaFiscal::denegada};
    // Sorted here, where only the records move, not in SQLite, which would sort the XML too.
    filtro.ordenar = false;
    QList<NotaFiscalDto> notas = notas_->getByFilters(filtro);
    std::stable_sort(notas.begin(), notas.end(), [](const NotaFiscalDto& a, const NotaFiscalDto& b) {
        return b.dataHoraEmissao < a.dataHoraEmissao;
    });
    return notas;
}

QList<NotaFiscalInutilizacaoDto> ExportarXmlService::getNotaFiscalInutilizacaoPeriodo(const QDateTime& inicio,
                                                                                     const QDateTime& fim) const {
    return inutilizacoes_->getByFilters(inicio, fim);
}

ExportarXmlResponse ExportarXmlService::createZipFileExportarXml(const QDate& inicio, const QDate& fim) const {
    using namespace exportar_xml_service;
    const QDateTime de(inicio, QTime(0, 0));
    const QDateTime ate(fim, QTime(23, 59, 59, 999));
    const QList<NotaFiscalDto> notas = getNotaFiscalPeriodo(de, ate);
    const QList<NotaFiscalInutilizacaoDto> inutilizacoes = getNotaFiscalInutilizacaoPeriodo(de, ate);
    if (notas.isEmpty() && inutilizacoes.isEmpty())
        throw AppException(QStringLiteral("Nenhuma nota fiscal encontrada neste período."));

    // Per top folder, the NF-e files then the NFC-e files.
    std::array<std::array<Grupo, 2>, kPastas> grupos;
    const auto grupo = [&grupos](int pasta, EnumModelo modelo) -> Grupo& {
        return grupos[size_t(pasta)][modelo == EnumModelo::NFe ? 0 : 1];
    };
    ExportarXmlResponse resposta;
    NomesNoZip nomes;
    for (const NotaFiscalInutilizacaoDto& inut : inutilizacoes) {
        try {
            const QString nome = QStringLiteral("%1_%2a%3.xml")
                                     .arg(inut.serie)
                                     .arg(inut.numeracaoInicial, 9, 10, QLatin1Char('0'))
                                     .arg(inut.numeracaoFinal, 9, 10, QLatin1Char('0'));
            QList<ZipUtils::EntradaZip> arquivo{ZipUtils::EntradaZip{nome, NotaFiscalInutilizacaoService::gerarProcInutNFe(inut)}};
            if (const QString repetido = nomes.ocupar(arquivo, inutilizados, inut.modelo); !repetido.isNull())
                throw AppException(repetido);
            grupo(inutilizados, inut.modelo).arquivos << arquivo;
        } catch (const std::exception& e) {
            resposta.falhas << QStringLiteral("Inutilização Série/Números: %1/%2 à %3 - ")
                                       .arg(inut.serie)
                                       .arg(inut.numeracaoInicial)
                                       .arg(inut.numeracaoFinal) +
                                   textoDaFalha(e);
        }
    }
    // Each document's files are cut out on its own, the month's thousands side by side on the
    // worker pool; they go into their folders afterwards, in the order read.
    QList<Feitos> feitos = QtConcurrent::blockingMapped(notas, &arquivosDaNota);
    for (qsizetype i = 0; i < notas.size(); ++i) {
        const NotaFiscalDto& nota = notas.at(i);
        Feitos& f = feitos[i];
        if (f.falha.isNull()) f.falha = nomes.ocupar(f.arquivos, f.pasta, nota.modelo);
        if (!f.falha.isNull()) {
            resposta.falhas << EnumModeloHelper::descricao(nota.modelo) +
                                   QStringLiteral(" Série/Número: %1/%2 - ").arg(nota.serie).arg(nota.numero) + f.falha;
            continue;
        }
        grupo(f.pasta, nota.modelo).arquivos << std::move(f.arquivos);
    }

    QList<ZipUtils::EntradaZip> entradas;
    for (int pasta = 0; pasta < kPastas; ++pasta) {
        for (EnumModelo modelo : {EnumModelo::NFe, EnumModelo::NFCe}) {
            Grupo& g = grupo(pasta, modelo);
            if (g.arquivos.isEmpty()) continue;
            entradas << ZipUtils::EntradaZip{pastaDoModelo(pasta, modelo), {}, true};
            for (ZipUtils::EntradaZip& arquivo : g.arquivos) entradas << std::move(arquivo);
        }
    }
    resposta.arquivo = getCustomTemporaryDirectory() + nomeArquivo(inicio, fim) + QStringLiteral(".zip");
    ZipUtils::createFromMemory(resposta.arquivo, entradas, BaseDtoTime::now());
    return resposta;
}
