/*
 * Reads invoice lines from a stream of XML events, keeping a stack with one entry per open
 * element. Each start tag gets its role from the parent's role and its own name; a field gathers
 * its text while open and stores it on closing, and a closing `det` turns the gathered fields into
 * a line. ICMS and IPI values are held apart until their group closes, when the fiscal model
 * judges them. A separate byte scan lists the GTINs without any of this.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/linhas_nota_fiscal_compra.h"

#include <optional>
#include <utility>
#include <vector>

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ipi/ipi_trib.h"
#include "pkg_xml_signature/src/xml_tree_reader.h"

namespace linhas_nota_fiscal_compra {
namespace {

using Campos = NotaFiscalCompraProdutoDto::Campos;

// What an open element is to the read. The groups below `det` are taken once each, at
// their first element, as the model takes them.
enum class Papel {
    // Everything below an ignored element is ignored too, so a known name in the wrong place has
    // no effect.
    Ignorado,
    Raiz,
    NFe,
    InfNFe,
    Det,
    Prod,
    Imposto,
    Icms,
    IcmsGrupo,
    Ipi,
    IpiTrib,
    IbsCbs,
    GIbsCbs,
    GIbsUf,
    GRedUf,
    GCbs,
    GRedCbs,
    // A field whose text is kept.
    Campo,
};

// Pairs an element name with the member that receives its text, so a new plain field of `prod`
// needs only a row in the table below.
struct CampoDe {
    QLatin1String nome;
    QString Campos::*valor;
};

const CampoDe kCamposProd[] = {
    {QLatin1String("cProd"), &Campos::cProd},       {QLatin1String("xProd"), &Campos::xProd},
    {QLatin1String("NCM"), &Campos::NCM},           {QLatin1String("CEST"), &Campos::CEST},
    {QLatin1String("EXTIPI"), &Campos::EXTIPI},     {QLatin1String("uCom"), &Campos::uCom},
    {QLatin1String("qCom"), &Campos::qCom},         {QLatin1String("vProd"), &Campos::vProd},
    {QLatin1String("cEANTrib"), &Campos::cEANTrib}, {QLatin1String("uTrib"), &Campos::uTrib},
    {QLatin1String("qTrib"), &Campos::qTrib},       {QLatin1String("vFrete"), &Campos::vFrete},
    {QLatin1String("vSeg"), &Campos::vSeg},         {QLatin1String("vDesc"), &Campos::vDesc},
    {QLatin1String("vOutro"), &Campos::vOutro},
};

// Only the four white space characters of XML count as blank, so a no-break space is text; an
// empty string is blank.
bool embranco(const QString& texto) {
    for (const QChar c : texto)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') return false;
    return true;
}

// Serves one document: the bits of the groups seen and the gathered lines are not reset for a
// second read.
class Leitor final : public XmlReadEvents {
public:
    explicit Leitor(const QString& cpfCnpj) : cpfCnpj_(cpfCnpj) {}

    QList<NotaFiscalCompraProdutoDto> linhas;

    void startElement(const XmlStartTag& tag) override {
        if (abertos_.empty()) {
            // The root's name is not checked, but `NFe` has to be its child: a document whose root
            // is `NFe` itself gives no lines.
            abrir(Papel::Raiz);
            return;
        }
        Aberto& pai = abertos_.back();
        // Must come before abrir, whose emplace_back may move the stack's storage and leave pai
        // dangling.
        if (pai.papel == Papel::Campo) pai.temElementos = true;
        abrir(papelDe(pai.papel, tag));
    }

    void endElement() override {
        // Moved out first because pop_back destroys the entry. Children close before their
        // parents, so the tax groups have filled campos_ by the time `det` closes.
        Aberto aberto = std::move(abertos_.back());
        abertos_.pop_back();
        switch (aberto.papel) {
        case Papel::Campo:
            // Between elements only the blank runs go, as the model drops them; an element
            // without text keeps the empty text it was given when it opened.
            if (QString& texto = aberto.temElementos ? aberto.semBrancos : aberto.texto; !texto.isEmpty())
                *aberto.destino = std::move(texto);
            break;
        case Papel::Icms:
            fecharIcms();
            break;
        case Papel::IpiTrib:
            fecharIpiTrib();
            break;
        case Papel::Det:
            // A line is added for each `det`, even one without `prod`. campos_ is left moved-from
            // here and is made anew when the next `det` opens.
            linhas.append(NotaFiscalCompraProdutoDto(std::move(campos_), cpfCnpj_));
            break;
        default:
            break;
        }
    }

    // Only a field's own text is read; the rest of a document of a thousand items is never
    // made into strings.
    bool wantsText() const override { return !abertos_.empty() && abertos_.back().papel == Papel::Campo; }

    void characters(QString text, bool cdata) override {
        Aberto& campo = abertos_.back();
        // Both versions are gathered because a child element may still come after this text. Blank
        // CDATA is kept in both, as it was written on purpose as character data.
        if (cdata || !embranco(text)) campo.semBrancos += text;
        campo.texto += text;
    }

private:
    struct Aberto {
        Papel papel = Papel::Ignorado;
        // Points into campos_, icmsGrupo_ or vIPI_, and is set only for a field.
        QString* destino = nullptr;
        QString texto;
        QString semBrancos;
        bool temElementos = false;
    };

    // The groups of the document, seen once a read; the others once an item.
    static constexpr unsigned kDoDocumento = (1u << unsigned(Papel::NFe)) | (1u << unsigned(Papel::InfNFe));

    // The group of each kind is taken at its first element only.
    bool primeiro(Papel papel) {
        // The enumerator's position is its bit: Prod is 5, so its bit is 32. Adding roles must
        // keep the positions below the width of unsigned.
        const unsigned bit = 1u << unsigned(papel);
        if (vistos_ & bit) return false;
        vistos_ |= bit;
        return true;
    }

    Papel grupo(const XmlStartTag& tag, QLatin1String nome, Papel papel) {
        // The name is compared first, so an element of another name does not use up the group's
        // one turn.
        return tag.name == nome && primeiro(papel) ? papel : Papel::Ignorado;
    }

    // A field's first element is kept; the text of a present element is never null.
    Papel campo(QString& valor) {
        // A value that is not null was already taken. Since the empty text set below is not null
        // either, `<CEST/>` followed by `<CEST>123</CEST>` keeps the empty one.
        if (!valor.isNull()) return Papel::Ignorado;
        valor = QStringLiteral("");
        destino_ = &valor;
        return Papel::Campo;
    }

    // More than a lookup: it marks groups as seen, clears the item's state and sets destino_, so
    // it must run exactly once for each start tag.
    Papel papelDe(Papel pai, const XmlStartTag& tag) {
        switch (pai) {
        case Papel::Raiz:
            return grupo(tag, QLatin1String("NFe"), Papel::NFe);
        case Papel::NFe:
            return grupo(tag, QLatin1String("infNFe"), Papel::InfNFe);
        case Papel::InfNFe:
            // Not passed through primeiro, because every `det` is an item.
            if (tag.name != QLatin1String("det")) return Papel::Ignorado;
            campos_ = Campos();
            // Keeps only the bits of NFe and InfNFe, 4 + 8 = 12, so the groups inside the item can
            // be taken again while a second `NFe` or `infNFe` stays shut out.
            vistos_ &= kDoDocumento;
            for (const XmlStartTag::Attribute& a : tag.attributes)
                if (a.qualifiedName == QLatin1String("nItem")) {
                    campos_.nItem = a.value;
                    break;
                }
            return Papel::Det;
        case Papel::Det:
            if (tag.name == QLatin1String("prod")) return grupo(tag, QLatin1String("prod"), Papel::Prod);
            return grupo(tag, QLatin1String("imposto"), Papel::Imposto);
        case Papel::Prod:
            for (const CampoDe& c : kCamposProd)
                if (tag.name == c.nome) return campo(campos_.*c.valor);
            return Papel::Ignorado;
        case Papel::Imposto:
            if (tag.name == QLatin1String("ICMS")) {
                if (!primeiro(Papel::Icms)) return Papel::Ignorado;
                // Drops the group of the item before; an `ICMS` without children then reaches
                // fecharIcms with no group at all.
                icmsGrupo_.reset();
                return Papel::Icms;
            }
            if (tag.name == QLatin1String("IPI")) return grupo(tag, QLatin1String("IPI"), Papel::Ipi);
            return grupo(tag, QLatin1String("IBSCBS"), Papel::IbsCbs);
        case Papel::Icms:
            // The situation is the group's first element, whatever its name.
            if (icmsGrupo_) return Papel::Ignorado;
            // The name is kept unjudged, as the model decides on closing whether it knows it. Both
            // texts start null, which is what lets campo take them.
            icmsGrupo_ = IcmsLido{tag.name, {}, {}};
            return Papel::IcmsGrupo;
        case Papel::IcmsGrupo:
            if (tag.name == QLatin1String("orig")) return campo(icmsGrupo_->orig);
            if (tag.name == QLatin1String("vICMSST")) return campo(icmsGrupo_->vICMSST);
            return Papel::Ignorado;
        case Papel::Ipi:
            if (tag.name != QLatin1String("IPITrib") || !primeiro(Papel::IpiTrib)) return Papel::Ignorado;
            // Null again, so that this item's `vIPI` can be taken and an absent one is not
            // mistaken for the amount of the item before.
            vIPI_ = QString();
            return Papel::IpiTrib;
        case Papel::IpiTrib:
            return tag.name == QLatin1String("vIPI") ? campo(vIPI_) : Papel::Ignorado;
        case Papel::IbsCbs:
            if (tag.name == QLatin1String("cClassTrib")) return campo(campos_.cClassTrib);
            return grupo(tag, QLatin1String("gIBSCBS"), Papel::GIbsCbs);
        case Papel::GIbsCbs:
            if (tag.name == QLatin1String("gIBSUF")) return grupo(tag, QLatin1String("gIBSUF"), Papel::GIbsUf);
            return grupo(tag, QLatin1String("gCBS"), Papel::GCbs);
        case Papel::GIbsUf:
            if (tag.name == QLatin1String("pIBSUF")) return campo(campos_.pIBSUF);
            return grupo(tag, QLatin1String("gRed"), Papel::GRedUf);
        case Papel::GRedUf:
            return tag.name == QLatin1String("pRedAliq") ? campo(campos_.pRedAliqIbsUf) : Papel::Ignorado;
        case Papel::GCbs:
            if (tag.name == QLatin1String("pCBS")) return campo(campos_.pCBS);
            // The two `gRed` groups have separate roles; with a shared one, the reduction under
            // `gIBSUF` would shut out the one under `gCBS`.
            return grupo(tag, QLatin1String("gRed"), Papel::GRedCbs);
        case Papel::GRedCbs:
            return tag.name == QLatin1String("pRedAliq") ? campo(campos_.pRedAliqCbs) : Papel::Ignorado;
        case Papel::Ignorado:
        case Papel::Campo:
            // This is why a `det` inside `infAdic` never becomes a line: its parent is already
            // ignored.
            return Papel::Ignorado;
        }
        return Papel::Ignorado;
    }

    void abrir(Papel papel) {
        Aberto& aberto = abertos_.emplace_back();
        aberto.papel = papel;
        // destino_ was set by campo just before, while the role was being chosen.
        if (papel == Papel::Campo) aberto.destino = destino_;
    }

    // The model's ICMS group, given what the line reads of it, answers the origin and the ST
    // amount, and refuses a group without a situation or of an unknown one. The lines of an
    // invoice mostly repeat the group of the line before, which is judged once.
    void fecharIcms() {
        // The comparison is on the texts as read, name included: the same origin and amount under
        // ICMS10 and then ICMS30 is judged again.
        if (ultimoIcms_ && mesmoGrupo(ultimoIcms_->lido, icmsGrupo_)) {
            campos_.orig = ultimoIcms_->orig;
            campos_.vICMSST = ultimoIcms_->vICMSST;
            return;
        }
        XmlElement icms(QStringLiteral("ICMS"));
        if (icmsGrupo_) {
            XmlElement situacao(icmsGrupo_->nome);
            situacao.appendTextChild(QStringLiteral("orig"), icmsGrupo_->orig);
            situacao.appendTextChild(QStringLiteral("vICMSST"), icmsGrupo_->vICMSST);
            icms.appendChild(std::move(situacao));
        }
        Icms modelo;
        modelo.parse(icms);
        // item can be followed without a test because parse has already refused a group that gives
        // no situation.
        campos_.orig = modelo.item->campo(QStringLiteral("orig"));
        campos_.vICMSST = modelo.item->valorICMSST();
        // Reached only when the model accepted the group, so a refused one is never remembered.
        ultimoIcms_ = IcmsJulgado{icmsGrupo_, campos_.orig, campos_.vICMSST};
    }

    void fecharIpiTrib() {
        // Two lines in a row with 54.00 are parsed once, while an absent `vIPI` after an empty one
        // is parsed anew. An item without `IPITrib` does not come here and keeps the default
        // amount.
        if (!ultimoIpi_ || !mesmoTexto(ultimoIpi_->first, vIPI_)) {
            XmlElement elemento(QStringLiteral("IPITrib"));
            elemento.appendTextChild(QStringLiteral("vIPI"), vIPI_);
            IpiTrib modelo;
            modelo.parse(elemento);
            ultimoIpi_.emplace(vIPI_, modelo.valorIPI());
        }
        campos_.vIPI = ultimoIpi_->second;
    }

    struct IcmsLido {
        QString nome;
        QString orig;
        QString vICMSST;
    };

    // Texts the model is given alike: an absent field is not an empty one.
    static bool mesmoTexto(const QString& a, const QString& b) { return a.isNull() == b.isNull() && a == b; }
    // Two missing groups are equal; a missing one and a present one never are.
    static bool mesmoGrupo(const std::optional<IcmsLido>& a, const std::optional<IcmsLido>& b) {
        if (!a || !b) return !a && !b;
        return mesmoTexto(a->nome, b->nome) && mesmoTexto(a->orig, b->orig) && mesmoTexto(a->vICMSST, b->vICMSST);
    }

    struct IcmsJulgado {
        std::optional<IcmsLido> lido;
        QString orig;
        double vICMSST = 0;
    };

    // A reference, so the string given to the constructor must outlive the reader.
    const QString& cpfCnpj_;
    std::vector<Aberto> abertos_;
    QString* destino_ = nullptr;
    unsigned vistos_ = 0;
    Campos campos_;
    std::optional<IcmsLido> icmsGrupo_;
    QString vIPI_;
    std::optional<IcmsJulgado> ultimoIcms_;
    std::optional<std::pair<QString, double>> ultimoIpi_;
};

}  // namespace
}  // namespace linhas_nota_fiscal_compra

namespace LinhasNotaFiscalCompra {

QList<NotaFiscalCompraProdutoDto> ler(const QByteArray& xml, const QString& cpfCnpjFornecedor) {
    linhas_nota_fiscal_compra::Leitor leitor(cpfCnpjFornecedor);
    readXmlEvents(xml, XmlNamespaces::Processed, leitor);
    // The move is spelled out because a member of a local is not moved by a plain return. An
    // exception from the read leaves before this, and the lines gathered so far are lost with the
    // reader.
    return std::move(leitor.linhas);
}

QStringList gtinsEscritos(const QByteArray& xml) {
    static constexpr QByteArrayView kAbre("<cEANTrib>");
    QStringList gtins;
    for (qsizetype inicio = xml.indexOf(kAbre); inicio >= 0; inicio = xml.indexOf(kAbre, inicio)) {
        // The tag is 10 bytes long, so a match at 100 puts the text at 110. The next search starts
        // there and cannot find the same tag again.
        inicio += kAbre.size();
        // The text runs to the next `<`, whatever tag that opens. An element with no text gives an
        // empty entry, and one cut off by the end of the bytes gives none.
        const qsizetype fim = xml.indexOf('<', inicio);
        if (fim < 0) break;
        gtins << QString::fromUtf8(xml.constData() + inicio, fim - inicio);
    }
    return gtins;
}

}  // namespace LinhasNotaFiscalCompra
