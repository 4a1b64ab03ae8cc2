#pragma once

// Which withdrawals or deposits a period read keeps: the live ones, the cancelled ones, or all.
enum class EnumStatusOperacoesFiltradas { concluidas, canceladas, qualquer };
