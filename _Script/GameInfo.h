#pragma once
namespace ll {
const char* gameTitle();
}  // namespace ll
