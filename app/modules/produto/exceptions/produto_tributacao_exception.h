#pragma once

#include <QStringList>

#include "app/modules/produto/dtos/produto_dto.h"
#include "pkg_utils/exceptions/app_exception.h"

// A product without the tax codes its fiscal document needs.

class NoNcmException : public AppException {
public:
    explicit NoNcmException(ProdutoDto produto);
    // `mensagem` names every product of the document concerned; `produto` is the first, which
    // the editing screen opens.
    NoNcmException(ProdutoDto produto, QString mensagem);
    const ProdutoDto& produto() const { return produto_; }

private:
    ProdutoDto produto_;
};

class NoCestException : public AppException {
public:
    explicit NoCestException(ProdutoDto produto);
    NoCestException(ProdutoDto produto, QString mensagem);
    const ProdutoDto& produto() const { return produto_; }

private:
    ProdutoDto produto_;
};

// One text naming every product without its NCM and every one without its CEST, each list
// quoted and joined ("NCM não informado para os produtos \"A\", \"B\"").
QString mensagemCodigosFiscaisFaltando(const QStringList& descricoesSemNcm, const QStringList& descricoesSemCest);

// Found by the check of a document already built: the message lists every item concerned.
class NcmXmlException : public AppException {
public:
    explicit NcmXmlException(QString message) : AppException(std::move(message)) {}
};

class CestXmlException : public AppException {
public:
    explicit CestXmlException(QString message) : AppException(std::move(message)) {}
};

// Throws NcmXmlException when any item lacks its NCM, else CestXmlException when any item
// lacks its CEST; returns when neither list has an item.
void lancarSeFaltaNcmOuCest(const QStringList& descricoesSemNcm,
                            const QStringList& descricoesSemCest);
