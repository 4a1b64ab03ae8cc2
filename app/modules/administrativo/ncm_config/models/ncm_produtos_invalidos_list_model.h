#pragma once

#include <QAbstractListModel>
#include <memory>

class NcmProdutosInvalidosController;

// The shown rows of "Verificação de NCM": each product's description over its group and NCM
// and its subgroup and barcodes, with the row's selection as its check box.
class NcmProdutosInvalidosListModel : public QAbstractListModel {
public:
    explicit NcmProdutosInvalidosListModel(std::shared_ptr<NcmProdutosInvalidosController> controller,
                                           QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static QString linhaNcm(const QString& grupo, const QString& ncm);
    static QString linhaCodigosBarras(const QString& subgrupo, const QStringList& codigos);

private:
    std::shared_ptr<NcmProdutosInvalidosController> controller_;
};
