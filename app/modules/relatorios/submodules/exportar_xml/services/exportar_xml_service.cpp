#include "app/modules/relatorios/submodules/exportar_xml/services/exportar_xml_service.h"

#include <QDebug>
#include <QFuture>
#include <QSet>
#include <QTemporaryFile>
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

// What the archive needs of a document once its files are cut: the files' bytes wait in the
// waiting file, so a month of documents is held as their names and places only.
struct Documento {
    QDateTime emissao;
    EnumModelo modelo = EnumModelo::NFCe;
    qint64 serie = 0;
    qint64 numero = 0;
    Feitos feitos;
};

// The files' bytes, one after another, in a file of the temporary folder whose name goes as
// soon as it is open: the archive reads it through this handle, and the file goes with the
// export, made, failed or killed with the program, never left behind in the folder.
class ArquivoDeEspera {
public:
    ArquivoDeEspera()
        : arquivo_(std::make_shared<QTemporaryFile>(getCustomTemporaryDirectory() + QStringLiteral("exportacao_xml_XXXXXX"))) {
        if (!arquivo_->open()) throw AppException(QStringLiteral("Não foi possível gravar o arquivo de exportação."));
        // An open file outlives its name. Where the system keeps a file of that name while it is
        // open, the handle removes it when the export ends instead.
        QFile::remove(arquivo_->fileName());
    }
    // Moves the entry's bytes to the file; the entry then names their place.
    void guardar(ZipUtils::EntradaZip& entrada) {
        entrada.arquivo = arquivo_;
        entrada.inicio = arquivo_->pos();
        entrada.tamanho = entrada.conteudo.size();
        if (arquivo_->write(entrada.conteudo) != entrada.conteudo.size())
            throw AppException(QStringLiteral("Não foi possível gravar o arquivo de exportação."));
        entrada.conteudo = QByteArray();
    }
    // Everything written reaches the file before the archive reads it.
    void concluir() {
        if (!arquivo_->flush()) throw AppException(QStringLiteral("Não foi possível gravar o arquivo de exportação."));
    }

private:
    std::shared_ptr<QTemporaryFile> arquivo_;
};

}  // namespace exportar_xml_service

ExportarXmlService::ExportarXmlService(std::shared_ptr<const NotaFiscalRepositoryLocal> notas,
                                       std::shared_ptr<const NotaFiscalInutilizacaoRepositoryLocal> inutilizacoes)
    : notas_(std::move(notas)), inutilizacoes_(std::move(inutilizacoes)) {}

QString ExportarXmlService::nomeArquivo(const QDate& inicio, const QDate& fim) {
    const QString formato = QStringLiteral("dd-MM-yyyy");
    return QStringLiteral("Documentos_fiscais_de_") + inicio.toString(formato) + QStringLiteral("_a_") + fim.toString(formato);
}

void ExportarXmlService::forEachNotaFiscalPeriodo(const QDateTime& inicio, const QDateTime& fim, DatabaseExecutor& leitura,
                                                  const std::function<void(const NotaFiscalDto&)>& nota) const {
    NotaFiscalRepositoryLocal::FiltroNotas filtro;
    filtro.inicio = inicio;
    filtro.fim = fim;
    filtro.situacoes = {EnumSituacaoNotaFiscal::autorizada, EnumSituacaoNotaFiscal::cancelada, EnumSituacaoNotaFiscal::denegada};
    // Sorted by the caller, where only the records move, not in SQLite, which would sort the
    // XML too.
    filtro.ordenar = false;
    notas_->forEachByFilters(filtro, nota, &leitura);
}

QList<NotaFiscalInutilizacaoDto> ExportarXmlService::getNotaFiscalInutilizacaoPeriodo(const QDateTime& inicio,
                                                                                     const QDateTime& fim,
                                                                                     DatabaseExecutor& leitura) const {
    return inutilizacoes_->getByFilters(inicio, fim, &leitura);
}

ExportarXmlResponse ExportarXmlService::createZipFileExportarXml(const QDate& inicio, const QDate& fim) const {
    using namespace exportar_xml_service;
    const QDateTime de(inicio, QTime(0, 0));
    const QDateTime ate(fim, QTime(23, 59, 59, 999));
    QList<NotaFiscalInutilizacaoDto> inutilizacoes;
    // The documents' files are cut out as they are read, a few hundred side by side on the
    // worker pool at a time while the next few hundred are read, and their bytes go to the
    // waiting file; the documents are then taken newest first, as they go into their folders.
    constexpr qsizetype kLote = 256;
    ArquivoDeEspera espera;
    QList<Documento> notas;
    QList<NotaFiscalDto> lote;
    QFuture<Feitos> cortando;
    qsizetype primeiroCortando = 0;
    const auto guardarCortados = [&] {
        cortando.waitForFinished();
        for (qsizetype i = 0; i < cortando.resultCount(); ++i) {
            Feitos& feitos = notas[primeiroCortando + i].feitos;
            feitos = cortando.resultAt(i);
            for (ZipUtils::EntradaZip& arquivo : feitos.arquivos) espera.guardar(arquivo);
        }
        cortando = QFuture<Feitos>();
    };
    const auto cortar = [&] {
        guardarCortados();
        primeiroCortando = notas.size();
        for (const NotaFiscalDto& nota : std::as_const(lote)) {
            Documento& documento = notas.emplaceBack();
            documento.emissao = nota.dataHoraEmissao;
            documento.modelo = nota.modelo;
            documento.serie = nota.serie;
            documento.numero = nota.numero;
        }
        // The batch moves into the cut, which holds it until its last document is cut.
        cortando = QtConcurrent::mapped(std::move(lote), &arquivosDaNota);
        lote = QList<NotaFiscalDto>();
    };
    // Read through the read-only connection as of one moment: a month of documents takes a
    // while, the counter's sales are saved meanwhile, and the ranges and documents agree.
    RepositoryTable::numaMesmaLeitura([&](DatabaseExecutor& leitura) {
        inutilizacoes = getNotaFiscalInutilizacaoPeriodo(de, ate, leitura);
        forEachNotaFiscalPeriodo(de, ate, leitura, [&](const NotaFiscalDto& nota) {
            lote.append(nota);
            if (lote.size() == kLote) cortar();
        });
    });
    cortar();
    guardarCortados();
    espera.concluir();
    std::stable_sort(notas.begin(), notas.end(), [](const Documento& a, const Documento& b) { return b.emissao < a.emissao; });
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
    for (Documento& nota : notas) {
        Feitos& f = nota.feitos;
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
