#pragma once

namespace engine::detail {

/// False once the process's director is being destroyed (at exit): nodes destroyed after that
/// must not reach for its services.
bool directorAlive();

}  // namespace engine::detail
