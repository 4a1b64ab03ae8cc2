#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"

#include <QList>
#include <optional>
#include <span>
#include <type_traits>

// Writing and reading the parts every group shares: text fields named like their child
// elements, optional sub-groups and repeated groups.
namespace XmlGrupo {

template <typename T>
struct CampoTexto {
    // A literal, so writing a field makes no copy of its name.
    QString nome;
    QString T::*valor;
};

// Each text field that has a value, in the order of the table.
template <typename T>
void appendCampos(XmlElement& e, const T& grupo, std::span<const CampoTexto<std::type_identity_t<T>>> campos) {
    e.reserve(e.nodes().size() + campos.size());
    for (const CampoTexto<T>& campo : campos)
        e.appendTextChild(campo.nome, grupo.*campo.valor);
}

// The text of the first direct child named `nome(i)` into `valor(i)`, for each i below
// `count`; null when there is none. A group's children come in the order of its fields, so
// each child is looked for from the field after the one the child before it matched: one
// walk of the children, not one a field.
template <typename Nome, typename Valor>
void parseTextos(const XmlElement& e, qsizetype count, Nome nome, Valor valor) {
    for (qsizetype i = 0; i < count; ++i)
        valor(i) = QString();
    qsizetype proximo = 0;
    const auto campoDe = [&](const QString& nomeDoFilho) -> qsizetype {
        for (qsizetype i = proximo; i < count; ++i)
            if (nome(i) == nomeDoFilho)
                return i;
        for (qsizetype i = 0; i < proximo && i < count; ++i)
            if (nome(i) == nomeDoFilho)
                return i;
        return -1;
    };
    for (const XmlElement& child : e.nodes()) {
        if (!child.isElement())
            continue;
        const qsizetype i = campoDe(child.name());
        if (i < 0)
            continue;
        proximo = i + 1;
        // Only the first child of a name counts; the text of an element is never null.
        if (QString& texto = valor(i); texto.isNull())
            texto = child.textContent();
    }
}

// Each text field from the first direct child of its name, as it stands; null when absent.
template <typename T>
void parseCampos(const XmlElement& e, T& grupo, std::span<const CampoTexto<std::type_identity_t<T>>> campos) {
    parseTextos(
        e, qsizetype(campos.size()), [&](qsizetype i) -> const QString& { return campos[size_t(i)].nome; },
        [&](qsizetype i) -> QString& { return grupo.*campos[size_t(i)].valor; });
}

template <typename T>
void appendGrupo(XmlElement& e, const std::optional<T>& grupo) {
    if (grupo)
        e.appendChild(grupo->build(&e));
}

template <typename T>
void appendLista(XmlElement& e, const QList<T>& lista) {
    for (const T& item : lista)
        e.appendChild(item.build(&e));
}

template <typename T>
void parseGrupo(const XmlElement& e, const QString& nome, std::optional<T>& grupo) {
    grupo.reset();
    if (const XmlElement* child = e.firstChild(nome)) {
        T valor;
        valor.parse(*child);
        grupo = std::move(valor);
    }
}

// Each item is read where it stays in the list, with room made once: a document's items are
// its longest list, and an item is a large group.
template <typename T>
void parseLista(const XmlElement& e, const QString& nome, QList<T>& lista) {
    lista.clear();
    const QList<const XmlElement*> children = e.childElements(nome);
    lista.reserve(children.size());
    for (const XmlElement* child : children) {
        try {
            lista.emplaceBack().parse(*child);
        } catch (...) {
            lista.removeLast();
            throw;
        }
    }
}

} // namespace XmlGrupo
