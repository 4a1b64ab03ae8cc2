#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/merchant/stores/ifood_merchant_data_store.h"

class QLabel;
class QPushButton;
class QToolButton;

// The shop's status at the marketplace in one line ("Tile status iFood"): green and ticked
// while it takes orders, grey and blocked otherwise, with the first status entry's title. A
// tap opens "Status da loja" with the reasons behind it; the refresh button reloads it. While
// it reloads the line shows a placeholder and takes no tap. Without a store it shows the
// closed line and does nothing.
class MerchantDetailWidget : public QWidget {
    Q_OBJECT
public:
    explicit MerchantDetailWidget(QWidget* parent = nullptr);

    void setStore(std::shared_ptr<IFoodMerchantDataStore> store);

    // "Status da loja" for the store's first status entry.
    static void mostrarStatus(QWidget* context, const IFoodMerchantDataStore& store);

private:
    void refresh();
    void recarregar();

    std::shared_ptr<IFoodMerchantDataStore> store_;
    QPushButton* tile_;
    QLabel* icone_;
    QLabel* titulo_;
    QWidget* placeholder_;
    QLabel* subtitulo_;
    QToolButton* recarregar_;
};
