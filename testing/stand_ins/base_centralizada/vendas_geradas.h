#pragma once

#include <QStringList>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

// Finished sales the centralised base's double builds on request, for initial downloads too
// large to hold ahead (a million sales are gigabytes of text): sale n of a seed, one a second
// in creation order, with one to three lines of the given products and one payment, always the
// same for the same seed and n. Each sale is written from models of a sale, a line and a
// payment in the form the base answers (what the client's contracts write), with its ids,
// times, code, quantities and amounts filled in; the models' other values stay as given.
class VendasGeradas {
public:
    using Json = nlohmann::ordered_json;
    struct Modelos {
        Json venda;
        Json item;
        Json pagamento;
    };
    struct Linha {
        QString idProduto;
        int qtd = 0;
        double valorUnitario = 0;
    };

    VendasGeradas(const Modelos& modelos, QStringList produtos, quint64 semente);

    // Sale n's JSON text, and its creation time and id as the cursor carries them.
    std::string venda(qint64 n) const;
    std::pair<std::string, std::string> chave(qint64 n) const;
    // Sale n's lines, as its text carries them.
    std::vector<Linha> linhas(qint64 n) const;

    // The first `total` of these sales as an end point's generated records.
    FakeCentralizedBaseStore::RegistrosGerados registros(qint64 total) const;

private:
    // A model's JSON text cut where its filled-in values go: value i goes between text i and
    // text i + 1.
    struct Molde {
        std::vector<std::string> pedacos;
        std::vector<std::string> chaves;
        Molde(Json modelo, const std::vector<std::string>& preenchidos);
        std::string com(const std::vector<std::pair<std::string, std::string>>& valores) const;
    };

    std::string criado(qint64 n) const;
    std::string id(qint64 n) const;

    Molde venda_;
    Molde item_;
    Molde pagamento_;
    QStringList produtos_;
    quint64 semente_;
};
