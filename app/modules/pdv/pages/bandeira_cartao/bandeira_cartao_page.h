#pragma once

#include <memory>

#include "app/modules/pdv/pages/bandeira_cartao/bandeira_cartao_controller.h"
#include "app/shared/components/default_list/default_list.h"

// "Bandeiras": picks a card brand; the page closes with the brand's value, or with nothing
// when left without a choice.
class BandeiraCartaoPage : public DefaultList<BandeiraCartaoDto> {
public:
    explicit BandeiraCartaoPage(std::shared_ptr<BandeiraCartaoController> controller, QWidget* parent = nullptr);
};
