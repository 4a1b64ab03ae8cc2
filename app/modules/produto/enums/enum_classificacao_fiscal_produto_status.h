#pragma once

// Where the product form stands in the tax-data service's classification of its product:
// nothing asked yet, asking, answered, or failed.
enum class EnumClassificacaoFiscalProdutoStatus { defaultValue, carregando, sucesso, erro };
