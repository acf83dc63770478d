#pragma once

namespace db {

// Whom an attachment to a server serves, and so how long a call on it may wait for the server
// (CallBound). Given where the attachment is made (Connection), it holds for every call on it,
// whichever thread makes the call.
enum class AttachmentRole {
    // The window's: its calls end within the window's bound (CallBound::kWindowLimitMs), counted
    // from their own start; during the program's start-up (a CallBound::StartUp scope on the
    // calling thread) they keep the whole limit.
    Window,
    // A worker's (measurements, log reads, background queries): its calls keep the whole limit,
    // counted again from each answer of the server to a try; those the window thread makes on
    // it still end within the window's bound.
    Worker,
};

}  // namespace db
