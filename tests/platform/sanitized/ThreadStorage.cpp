// A library that is loaded at run time, so that each thread's copy of its data is put on the heap when the thread
// first asks for it.

thread_local void* slots[2];

extern "C" void** ThreadSlots() {
    return slots;
}
