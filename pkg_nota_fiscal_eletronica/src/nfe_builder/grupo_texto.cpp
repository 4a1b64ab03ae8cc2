/*
 * Keeps a group's texts in two lists that share an index, the field names and their values, so
 * that build writes the fields in the order of the names whatever order they were set in. The
 * setters for codes and numbers format the value and pass it to setCampo.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/grupo_texto.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

#include <cmath>

GrupoTexto::GrupoTexto(QString elementName, const QStringList& campos)
    : elementName_(std::move(elementName)), campos_(campos), valores_(campos.size()) {}

XmlElement GrupoTexto::build(const XmlElement*) const {
    XmlElement e(elementName_);
    e.reserve(size_t(campos_.size()));
    for (qsizetype i = 0; i < campos_.size(); ++i)
        e.appendTextChild(campos_[i], valores_[i]);
    return e;
}

void GrupoTexto::parse(const XmlElement& element) {
    XmlGrupo::parseTextos(
        element, campos_.size(), [this](qsizetype i) -> const QString& { return campos_[i]; },
        [this](qsizetype i) -> QString& { return valores_[i]; });
}

QString GrupoTexto::campo(const QString& nome) const {
    const qsizetype i = campos_.indexOf(nome);
    // An unknown name gives the same null text as a field without a value.
    return i < 0 ? QString() : valores_[i];
}

// Only the group's own fields are written, so a value under another name is kept by none.
void GrupoTexto::setCampo(const QString& nome, const QString& valor) {
    const qsizetype i = campos_.indexOf(nome);
    if (i >= 0)
        valores_[i] = valor;
}

void GrupoTexto::setCodigo(const QString& nome, const QString& valor, int minimo, int maximo,
                           const QString& label) {
    setCampo(nome, StringExtension::toNFeWhenGiven(valor, Tipo::N, true, minimo, maximo, label));
}

void GrupoTexto::setNumero(const QString& nome, std::optional<double> valor, int decimais) {
    // Without a value nothing is touched, so a text set earlier stays.
    if (valor)
        setCampo(nome, DoubleExtension::toNFe(*valor, decimais));
}

double GrupoTexto::numero(const QString& nome) const {
    bool ok = false;
    const double valor = campo(nome).trimmed().toDouble(&ok);
    // " 12.50 " gives 12.5, while "12,50" fails to convert and gives 0. Qt also converts "nan" and
    // "inf" successfully, so these are turned into 0 here.
    return ok && std::isfinite(valor) ? valor : 0;
}
