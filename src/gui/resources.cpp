// The resources of the program are compiled into this library by rcc.
