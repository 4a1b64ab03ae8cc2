#pragma once

#include <QStringList>

#include "app/modules/produto/dtos/produto_dto.h"
#include "pkg_utils/exceptions/app_exception.h"

// A product without the tax codes its fiscal document needs.

class NoNcmException : public AppException {
public:
    explicit NoNcmException(ProdutoDto produto);
    const ProdutoDto& produto() const { return produto_; }

private:
    ProdutoDto produto_;
};

class NoCestException : public AppException {
public:
    explicit NoCestException(ProdutoDto produto);
    const ProdutoDto& produto() const { return produto_; }

private:
    ProdutoDto produto_;
};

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
