#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_cabecalho.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/mask.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_espaco.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"

DanfeCabecalho::DanfeCabecalho(const Danfe& danfe, const QDateTime& agora, int totalPaginas)
    : danfe_(danfe), agora_(agora), totalPaginas_(totalPaginas) {}

PdfElementos DanfeCabecalho::build() const {
    return danfe_.layout() == Danfe::Layout::Rolo ? modelo65() : modelo55();
}

QString DanfeCabecalho::endereco(const EnderecoNFe* e) {
    if (!e) return {};
    QStringList partes;
    for (const QString& parte : {e->xLgr, e->nro, e->xBairro, e->xMun, e->UF})
        if (!parte.isEmpty()) partes.append(parte);
    return partes.join(QStringLiteral(", "));
}

bool DanfeCabecalho::offline() const { return danfe_.nfe.infNFe->ide.tpEmis == u"9"; }

PdfElementos DanfeCabecalho::modelo65() const {
    const Emit& emitente = danfe_.nfe.infNFe->emitente;
    const auto centro = Qt::AlignHCenter;
    PdfElementos out{
        std::make_shared<PdfTexto>(QList<PdfTrecho>{{QStringLiteral("CNPJ: ") + Mask::cnpj(emitente.CNPJ) + u' '},
                                                    {emitente.xNome, true}},
                                   centro),
        PdfTexto::de(endereco(emitente.enderEmit ? &*emitente.enderEmit : nullptr), {.alinhamento = centro}),
        PdfTexto::de(QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"), {.alinhamento = centro}),
    };
    if (offline()) {
        out << PdfEspaco::vertical(20)
            << PdfTexto::de(QStringLiteral("EMITIDA EM CONTINGÊNCIA"), {.negrito = true, .tamanho = 25, .alinhamento = centro})
            << PdfTexto::de(QStringLiteral("Pendente de autorização"), {.negrito = true, .tamanho = 20, .alinhamento = centro});
    }
    return out;
}

PdfElementos DanfeCabecalho::modelo55() const { return {}; }
