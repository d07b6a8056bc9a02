// Marks a subsystem's header. The ground lies below every subsystem: only
// targets that link the subsystems are built with MORAVELLE_SUBSYSTEMS, so a
// ground file that includes a subsystem fails to build.
#pragma once

#ifndef MORAVELLE_SUBSYSTEMS
#error "the ground lies below the subsystems and must not include them"
#endif
